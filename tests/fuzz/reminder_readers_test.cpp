// What the reminder reads: its files, the text of a date or time field, and a terminal's bytes.
#include <set>

#include "platform/host/terminal_input.h"
#include "platform/runtime/cipher.h"
#include "platform/runtime/help_window.h"
#include "platform/runtime/picture.h"
#include "reminder/app.h"
#include "reminder/engine.h"
#include "reminder/toolkit/context_help.h"
#include "tests/fuzz/reader.h"
#include "tools/events/sample_events.h"

namespace fuzz {
namespace {

using reminder::Event;
using runtime::Error;
using runtime::KeyNumber;

// A fixed day keeps the sample events independent of the real clock.
const runtime::DayNumber kToday = runtime::DATE(7, 15, 2026);

/// As the file manager does it.
bool Opens(runtime::KeyedFile& file) {
  const Error error = file.Open();
  // Both errors concern the key files alone, which Build makes anew from the data. Any other error
  // refuses the file.
  const bool keys_only = error == Error::KeysMustBeRebuilt || error == Error::KeyMismatch;
  return (keys_only ? file.Build() : error) == Error::None;
}

/// An event file of several pages, whose key files are behind its log.
class EventFiles : public Reader {
 protected:
  static constexpr int kEvents = 24;
  static constexpr int kKeys = 4;

  EventFiles() {
    EXPECT_EQ(file.Create(), Error::None);
    // All but the first event go in here, and Close brings the key files up to date.
    EXPECT_EQ(file.AddAll({events.begin() + 1, events.end()}), Error::None);
    file.Close();
    EXPECT_TRUE(Opens(file));
    eve = events.front();
    // The first event goes in last, and the folder is copied before Close. Copied after it, the
    // key files would have caught up with the log, and opening would no longer have to deal with
    // that difference.
    EXPECT_EQ(file.Add(), Error::None);
    for (const auto& entry : std::filesystem::directory_iterator(pc.folder.path())) {
      sound[entry.path().filename()] = pc.folder.Read(entry.path());
    }
    file.Close();
  }

  /// Puts the sound files back, all but one.
  void Lay(const std::string& name, const std::string& bytes) {
    // What the last input left behind, such as a log, must not mix with the next one. Paths
    // outside the folder are left alone.
    for (const auto& path : file.OwnPaths()) {
      if (path.parent_path() == pc.folder.path()) std::filesystem::remove(path);
    }
    // `name` must be one of the files in `sound`; otherwise the bytes are written nowhere.
    for (const auto& [other, content] : sound)
      pc.folder.Write(other, other == name ? bytes : content);
  }

  /// Damage may hide an event, but must never make up or alter one, nor, unless a key file with a
  /// checksum that fits was forged, repeat one.
  int CountGenuine(KeyNumber key, bool forged_keys = false) {
    std::set<runtime::RecordNumber> met;
    file.Set(key);
    // A damaged record is passed over and the walk goes on. Any other error, the end of the file
    // included, stops it.
    for (Error error{}; error == Error::None || error == Error::DamagedRecord;) {
      error = file.Next();
      if (error != Error::None) continue;
      // The whole record is compared, so a single altered field fails.
      EXPECT_NE(std::ranges::find(events, eve), events.end());
      EXPECT_TRUE(met.insert(file.Pointer()).second || forged_keys) << "listed twice";
    }
    // Distinct records, so an entry listed twice does not make up for a missing one.
    return static_cast<int>(met.size());
  }

  void ReadAndChange(bool forged_keys = false) {
    // Counting has to come first, since the steps below change the file, and an event marked by
    // the review would no longer equal its original.
    for (int key = 0; key < kKeys; ++key) CountGenuine(KeyNumber{key}, forged_keys);
    file.SetAt(reminder::K_DATE);
    // Results are ignored from here on, because a damaged file may refuse a change. The steps
    // still have to come through without a crash or a hang.
    if (file.Previous() == Error::None) std::ignore = file.Delete();
    eve = events.front();
    if (file.Add() == Error::None) {
      // An event that was added may fail to be read back, but must not come back different.
      EXPECT_TRUE(file.Get(file.Pointer()) != Error::None || eve == events.front());
    }
    std::ignore = reminder::ReviewAll(file, kToday);
    std::ignore = file.Pack();
    file.Close();
  }

  const std::vector<Event> events = tools::SampleEvents(kEvents, kToday);
  std::map<std::string, std::string> sound;
  // Declared before `file`, which is bound to it and constructed after it.
  Event eve;
  reminder::EventFile file{pc.machine().files, pc.environment, eve};
};

TEST_F(EventFiles, Data) {
  Fuzz({sound["EVENT.dat"]}, 40, [&](const std::string& input) {
    Lay("EVENT.dat", input);
    // Damaged data may be refused or opened with losses, so no number of events is expected here.
    if (Opens(file)) return ReadAndChange();
    EXPECT_TRUE(pc.folder.Read("EVENT.dat") == input) << "a file that was refused has changed";
  });
}

TEST_F(EventFiles, Keys) {
  Fuzz({sound["EVENT.k04"]}, 20, [&](const std::string& input) {
    Lay("EVENT.k04", input);
    // Damaged keys never justify a refusal: the data file is sound, so they can be rebuilt and all
    // 24 events must be found.
    ASSERT_TRUE(Opens(file));
    EXPECT_EQ(CountGenuine(reminder::K_DATE), kEvents);
    file.Close();

    // With a checksum that fits, the damage gets past the door.
    pc::Bytes forged(input.begin(), input.end());
    // An input shorter than a checksum is cut to nothing instead of wrapping round to a huge size.
    forged.resize(forged.size() - std::min(forged.size(), sizeof(runtime::Checksum)));
    // The new checksum covers the damaged bytes, so the damage is no longer noticed by way of the
    // checksum. Entries may then be missing or doubled, which is why the count is not checked
    // again and repeats are allowed.
    for (const std::uint8_t byte : runtime::ChecksumOf(forged)) forged.push_back(byte);
    Lay("EVENT.k04", {forged.begin(), forged.end()});
    ASSERT_TRUE(Opens(file));
    ReadAndChange(true);
  });
}

TEST_F(Reader, HelpPages) {
  reminder::App app(pc.machine());
  app.zuv.helplines = 3;
  FuzzFile("YOQ_HELP.dat", {pc.Shipped("YOQ_HELP.dat")}, 20, [&] {
    if (!Opens(app.help_pages)) return;
    app.help_pages.Set(toolkit::K_HELP);
    // Up to 99 pages are skipped, so that pages further into the file get their turn too.
    app.help_pages.Skip(dice.Below(100));
    if (app.help_pages.Next() == Error::None) {
      // Takes the page out of `yoh` and leaves it empty, so nothing of it is still there when
      // TORVOHELP is called with its names.
      const toolkit::HelpPage page = std::exchange(app.yoh, {});
      app.zuv.procname = runtime::Clip(page.PROCNAME);
      // The key has to be waiting before the window opens.
      pc.Type(" ");
      TORVOHELP(app, page.LABELNAME);
    }
    app.help_pages.Close();
  });
}

TEST_F(Reader, HelpTopics) {
  runtime::Runtime runtime(pc.machine());
  runtime.help_file = "TOCSINKP.HLP";
  const std::string whole = pc.Shipped(runtime.help_file);
  // The excerpt starts at the topic that is shown, so far more of its mutations hit text that gets
  // displayed than in the whole file.
  FuzzFile(runtime.help_file, {whole, whole.substr(whole.find("[MAIN]"), 2000)}, 100, [&] {
    runtime.help_topic = "MAIN";
    // A short topic closes at any key, so the window is opened until all of these are taken.
    for (const host::Scan key : {host::Scan::PgDn, host::Scan::End, host::Scan::Esc}) pc.Press(key);
    // Esc is the last key queued, so once it is seen the earlier ones have been taken and none is
    // left for the next input.
    do {
      runtime::ShowHelp(runtime);
    } while (runtime.key_code != runtime::Key::Esc);
  });
}

TEST_F(Reader, DatesAndTimes) {
  using namespace runtime;
  const std::vector<std::string> seeds = {"07/15/26", "2/29/2024", "311299", "23:59", " 930", "42"};
  Fuzz(seeds, 3000, [&](const std::string& input) {
    int any_number = 0;
    // Up to four bytes of the input double as a number. Shorter input leaves the rest zero: "42"
    // gives 12852 on a little-endian machine.
    input.copy(reinterpret_cast<char*>(&any_number), sizeof any_number);
    // The result does not matter; any number at all has to be survived.
    LongDate(any_number);
    const DayNumber today = dice.OneIn(2) ? kToday : kFirstDay + dice.Below(kLastDay - kFirstDay);
    for (const Picture picture : {kDate, kDayFirstDate, kTime, Digits(2), Digits(9)}) {
      // Holds for numbers that are no valid date or time as well.
      EXPECT_EQ(std::ssize(Format(picture, any_number)), picture.width);
      const std::optional<int> value = Parse(picture, input, today);
      if (!value || *value == 0) continue;
      const std::string shown = Format(picture, *value);
      // A number with too many digits shows as asterisks, which cannot be read back.
      if (picture.kind == Picture::Kind::Digits && shown.starts_with('*')) continue;
      // The texts are compared, not the values, since a picture may show less than the value
      // holds. The value itself serves as today when its text is read back.
      EXPECT_EQ(Format(picture, Parse(picture, shown, *value).value_or(0)), shown);
    }
  });
}

TEST_F(Reader, Terminal) {
  const std::vector<std::string> seeds = {
      "a\r\x7F\x03é┌", "\33[A\33OP\33[1;5H\33[15;2~\33[[A\33[7^\33q\33\33[B\33[Z",
      "\33[<0;12;5M\33[<0;12;5m\33[<35;80;25M\33[<64;1;1M\33[M !!", "\33[13;5u\33[27;5;13~\33"};
  Fuzz(seeds, 3000, [&](const std::string& input) {
    const std::string_view bytes = input;
    // The input arrives in two parts, as it may from a real terminal. A cut after the first byte
    // of "\33[A" parts the escape from the rest, and the decoder has to keep it until the next
    // call.
    const std::size_t cut = dice.Below(bytes.size() + 1);
    host::TerminalInput terminal;
    std::vector<host::Event> events = terminal.Feed(bytes.substr(0, cut));
    std::ranges::copy(terminal.Feed(bytes.substr(cut)), std::back_inserter(events));
    // Finish gives out whatever was still waiting for more bytes; after it nothing may be left
    // over.
    std::ranges::copy(terminal.Finish(), std::back_inserter(events));
    EXPECT_FALSE(terminal.Unfinished());
    // Each key and mouse event goes on to the next stage, which must cope with whatever the
    // decoder makes of damaged bytes.
    for (const host::Event& event : events) {
      if (const auto* key = std::get_if<host::Keystroke>(&event)) runtime::Decode(*key);
      if (const auto* move = std::get_if<host::MouseEvent>(&event))
        pc.machine().mouse.Notice(*move);
    }
  });
}

}  // namespace
}  // namespace fuzz
