// A page of context help, and the file that holds the pages.
#include "reminder/toolkit/help_page.h"

namespace toolkit {
namespace {

constexpr runtime::KeyPart kHelpName = runtime::KeyPart::String(0, 30);

}  // namespace

void HelpPage::Transfer(runtime::RecordCodec& codec) {
  codec.String(PROCNAME);
  codec.String(LABELNAME);
  codec.Byte(COLORFG);
  codec.Byte(COLORBG);
  codec.String(LINE1);
  codec.String(LINE2);
  codec.String(LINE3);
  codec.String(SELECT);
  codec.Long(UPDATED);
  codec.Byte(EXPORT);
}

HelpFile::HelpFile(const pc::Files& files, HelpPage& yoh)
    : RecordFile(files, {.name = "YOQ_HELP.dat", .keys = {{kHelpName}}}, yoh) {}

}  // namespace toolkit
