// The frame around every table, form, menu, report and computation.
#include "reminder/toolkit/frame.h"

#include <utility>

#include "reminder/toolkit/file_manager.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {

// Gives a procedure its surroundings for as long as a `Frame` lives: a context, an activation
// number, an open file and its key aliases. The constructor sets them up over the caller's and the
// destructor puts the caller's back, so frames must end in reverse order. In between, `Input`
// waits for keys.
FrameSettings Generic(std::string name, UsedFile uses) {
  return {.name = std::move(name),
          .template_name = "ZUV_Generic",
          .uses = std::move(uses),
          .pointer = false};
}

Frame::Frame(Toolkit& kit, const FrameSettings& settings)
    : kit_(kit),
      callers_(kit.zuv.context()),
      own_{.procname = settings.name,
           .template_name = settings.template_name,
           .prevname = callers_.procname,
           .prevtemplate = callers_.template_name,
           .refreshkey = settings.refreshkey,
           .pointer = settings.pointer},
      id_(WEX_INIT(kit, settings.name)) {
  Renew();
  kit.zuv.leave = kit.zuv.reaccept = false;
  const auto& [file, label] = settings.uses;
  if (file != nullptr) WEX_CHECK(kit, *file, label, id_, settings.name);
  SAVE_ALIAS(kit, aliases_);
}

Frame::~Frame() {
  WEX_EXIT(kit_, own_.procname, id_);
  // The activation's name was still needed for `WEX_EXIT`. Now `Renew` can install the caller's
  // context by way of `own_`.
  own_ = std::move(callers_);
  Renew();
  REST_ALIAS(kit_, aliases_);
}

void Frame::Renew() {
  kit_.zuv.context() = own_;
  if (kit_.zuv.mouse) SETPTRLIMIT(kit_, own_.ptrlimits);
}

Key Frame::Input(EntryMode mode) {
  kit_.zuv.reaccept = kit_.zuv.leave = false;
  const ShownPointer pointer(kit_, kit_.zuv.pointer);
  if (mode == EntryMode::Ask) return kit_.Ask();
  runtime::Fields& fields = kit_.fields();
  fields.Accept();
  // After Esc the variable keeps its old value, which a form can then display again.
  if (kit_.key_code != Key::Esc) fields.Store(fields.current());
  return kit_.key_code;
}

}  // namespace toolkit
