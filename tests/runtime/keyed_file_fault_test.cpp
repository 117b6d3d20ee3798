// What a keyed file withstands: prying, the wrong owner, damage, kills and disks that refuse.
#include <fmt/core.h>
#include <sys/stat.h>

#include <functional>
#include <random>
#include <thread>
#include <tuple>

#include "platform/pc/machine.h"
#include "platform/runtime/cipher.h"
#include "platform/runtime/database.h"
#include "tests/runtime/child_process.h"
#include "tests/runtime/note_file.h"
#include "tests/support/damaged_pages.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Faults = NoteFileTest;

// The change made by the passes below. The count of a record thus tells how many passes have
// reached it.
Note Counted(const Note& old) { return {old.name, old.rank, old.count + 1}; }

TEST_F(Faults, NoTextIsReadableAndTheOwnerStringIsPrivate) {
  Given({{"Dentist"}});
  const fs::path kept = environment.ConfigFolder() / "owner";
  const std::string owner = home.Read(kept);
  // The owner string is eleven letters and a line end. The comparisons below leave out the line
  // end.
  EXPECT_THAT(owner, testing::MatchesRegex("[A-Z]{3}[a-z]{8}\n"));
  EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  for (const auto& [name, content] : Contents()) {
    EXPECT_THAT(content, Not(HasSubstr("Dentist"))) << name;
    EXPECT_THAT(content, Not(HasSubstr(owner.substr(0, 11)))) << name;
    EXPECT_THAT(file.OwnPaths(), testing::Contains(folder / name));
  }
}

TEST_F(Faults, AWrongOrMissingOwnerStringChangesNothing) {
  Given({{"a"}});
  const auto before = Contents();
  const fs::path kept = environment.ConfigFolder() / "owner";
  // Read before the file is removed, as the last step needs the right string again.
  const std::string owner = home.Read(kept).substr(0, 11);
  fs::remove(kept);

  // With a data file present, a missing owner string is an error. Making a new one would not open
  // the old records, so none may appear in its place.
  EXPECT_EQ(NewStation().file.Open(), Error::NoOwner);
  EXPECT_EQ(NewStation().file.Create(), Error::NoOwner);
  EXPECT_FALSE(fs::exists(kept));
  // Well formed, three capitals and eight small letters, but not the right one. A string of the
  // wrong form is refused earlier, when the station is made.
  environment.variables["OWNER"] = "NOTtheright";
  EXPECT_EQ(NewStation().file.Open(), Error::WrongOwner);
  EXPECT_EQ(NewStation().file.Build(), Error::WrongOwner);
  environment.variables["OWNER"] = "misshapen";
  EXPECT_THROW(NewStation(), pc::BadSetting);
  environment.variables["OWNER"] = owner;
  EXPECT_EQ(NewStation().file.Open(), Error::None);
  // Not one of the refused calls, Build among them, has altered a byte.
  EXPECT_EQ(Contents(), before);
}

/// The key file with other record numbers after its header, and a checksum that fits them.
std::string Forged(const std::string& key_file, const std::string& numbers) {
  // The first 16 bytes are the header. The checksum is taken once, from a copy of header and
  // numbers, so appending its bytes in the loop does not affect it.
  std::string forged = key_file.substr(0, 16) + numbers;
  for (const std::uint8_t byte : ChecksumOf(pc::Bytes(forged.begin(), forged.end()))) {
    forged += static_cast<char>(byte);
  }
  return forged;
}

TEST_F(Faults, ABadKeyFileIsRebuilt) {
  Given({{"b"}});
  // The key file from when there was one record. It is whole in itself but no longer fits the
  // data, so it is reported as KeyMismatch, not as damage.
  const std::string stale = folder.Read("NOTES.k01");
  Given({{"a"}});
  const std::string sound = folder.Read("NOTES.k01");
  // Two records at four bytes each.
  const std::string numbers = sound.substr(16, 8);
  std::string flipped = sound;
  flipped[16] ^= 3;
  // The content to put in place, none meaning no file at all; a size to stretch the file to, with
  // 0 for leaving it; and the error expected. The forged files have a fitting checksum, so their
  // three numbers, single number or stray byte must be noticed by other means.
  const std::tuple<std::optional<std::string>, std::uintmax_t, Error> cases[] = {
      {std::nullopt, 0, Error::KeysMustBeRebuilt},
      {"", 0, Error::KeysMustBeRebuilt},
      {flipped, 0, Error::KeysMustBeRebuilt},
      {folder.Read("NOTES.k02"), 0, Error::KeysMustBeRebuilt},
      {stale, 0, Error::KeyMismatch},
      // Its size is that of the records that the data file holds.
      {Forged(sound, numbers + numbers.substr(0, 4)), 0, Error::KeysMustBeRebuilt},
      {Forged(sound, numbers.substr(0, 4)), 0, Error::KeysMustBeRebuilt},
      {Forged(sound, numbers + "1"), 0, Error::KeysMustBeRebuilt},
      // Sparse: the rebuild comes at once, and nothing of it is held in memory.
      {sound, std::uintmax_t{1} << 30, Error::KeysMustBeRebuilt},
  };
  for (const auto& [content, size, error] : cases) {
    fs::remove(folder / "NOTES.k01");
    if (content) folder.Write("NOTES.k01", *content);
    if (size != 0) fs::resize_file(folder / "NOTES.k01", size);
    ASSERT_EQ(file.Open(), error);
    ASSERT_EQ(file.Build(), Error::None);
    EXPECT_THAT(here.Names(), ElementsAre("a", "b"));
    file.Close();
    // Opening again shows that the rebuilt keys were written to the folder and not just held by
    // the open file.
    EXPECT_EQ(file.Open(), Error::None);
    file.Close();
  }
}

TEST_F(Faults, AnUnreadableFileIsNeverReplaced) {
  Given(std::vector<Note>(100));
  const std::string whole = folder.Read("NOTES.dat");
  Database other;
  other.Script("CREATE TABLE head(x)");
  // A sound database, but with none of the tables that a keyed file has.
  const pc::Bytes foreign = other.Image();

  for (const std::string& content :
       {std::string(), std::string("Dear diary"), whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 1), std::string(foreign.begin(), foreign.end())}) {
    folder.Write("NOTES.dat", content);
    const auto before = Contents();
    EXPECT_EQ(file.Open(), Error::InvalidDataFile) << content.size();
    // Create must not take an unreadable file for an absent one, as that would wipe out records
    // that might yet be recovered.
    EXPECT_EQ(file.Create(), Error::InvalidDataFile);
    EXPECT_EQ(file.Next(), Error::FileNotOpen);
    // Compared as a plain truth value, so that a failure does not print whole binary files.
    EXPECT_TRUE(Contents() == before);
  }
}

TEST_F(Faults, WhatStandsInPlaceOfTheFileIsNamed) {
  const fs::path data = folder / "NOTES.dat";
  // Opening a pipe can wait for ever for its other end, so the kind of file has to be found out
  // first. Creating through the broken link would make a file where the link points.
  const std::pair<std::function<void()>, Error> cases[] = {
      {[&] { ASSERT_EQ(mkfifo(data.c_str(), S_IRUSR | S_IWUSR), 0); }, Error::NotAFile},
      {[&] { fs::create_directory(data); }, Error::NotAFile},
      {[&] { fs::create_symlink("nowhere", data); }, Error::BrokenLink},
  };
  for (const auto& [make, error] : cases) {
    make();
    EXPECT_EQ(file.Open(), error);
    EXPECT_EQ(file.Create(), error);
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    fs::remove(data);
  }
}

TEST_F(Faults, AFileMovedWhileOpenOrALinkForItsJournalIsNamed) {
  Given({{"a"}});
  ASSERT_EQ(file.Open(), Error::None);
  // The copy has the same name and content but is another file. The open station still holds the
  // old one, where an added record would be lost to everybody else.
  fs::copy_file(folder / "NOTES.dat", folder / "copy");
  fs::rename(folder / "copy", folder / "NOTES.dat");
  EXPECT_EQ(here.Add({"lost"}), Error::FileMoved);
  file.Close();

  // The database writes its journal under this name. Following the link would create a file
  // elsewhere.
  fs::create_symlink("nowhere", folder / "NOTES.dat-journal");
  ASSERT_EQ(file.Open(), Error::None);
  EXPECT_EQ(here.Add({"b"}), Error::LinkedJournal);
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

TEST_F(Faults, ADamagedRecordIsReportedAndHidesNoOther) {
  Given({{"a"}, {"b"}, {"c"}});
  // Record 2 gets the sealed bytes of record 1. They are intact, but they belong to another number
  // and must not pass for record 2. The connection closes at the end of this statement, before the
  // file is opened.
  Database(folder / "NOTES.dat", Database::Access::ReadWrite)
      .Script("UPDATE records SET sealed = (SELECT sealed FROM records LIMIT 1) WHERE number = 2");
  ASSERT_EQ(file.Open(), Error::None);
  EXPECT_EQ(file.Get(2), Error::DamagedRecord);
  EXPECT_EQ(file.Stream(Counted), Error::DamagedRecord);
  ASSERT_EQ(here.Add({"d"}), Error::None);
  // The damaged record still stands where its old name, b, had put it. After the attempt to pack,
  // it comes last.
  EXPECT_THAT(here.Names(), ElementsAre("a", "A RECORD IS DAMAGED", "c", "d"));
  EXPECT_EQ(file.Pack(), Error::DamagedRecord);
  EXPECT_THAT(here.Names(), ElementsAre("a", "c", "d", "A RECORD IS DAMAGED"));
}

TEST_F(Faults, ADamagedPageCostsOnlyTheRecordsOnIt) {
  using support::PageDamage;
  std::vector<Note> notes;
  notes.reserve(200);
  for (int i = 0; i < 200; ++i) notes.push_back({fmt::format("note {:03}", i), i});
  enum class Leaf { First, Middle, Last };
  // The first leaf has no earlier page to be overwritten with, and the last has no later one, so
  // those two pairs are left out.
  const std::pair<PageDamage, Leaf> cases[] = {
      {PageDamage::Zeroed, Leaf::First},
      {PageDamage::Zeroed, Leaf::Middle},
      {PageDamage::Zeroed, Leaf::Last},
      {PageDamage::CopyOfAnEarlierPage, Leaf::Middle},
      {PageDamage::CopyOfAnEarlierPage, Leaf::Last},
      {PageDamage::CopyOfALaterPage, Leaf::First},
      {PageDamage::CopyOfALaterPage, Leaf::Middle},
  };
  for (const auto& [damage, leaf] : cases) {
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    Given(notes);
    const std::vector<support::LeafPage> leaves = support::LeavesOfTheRecords(folder / "NOTES.dat");
    // Enough leaves for the first, middle and last to be well apart, with others between them.
    ASSERT_GE(leaves.size(), 7U);
    const std::size_t index = leaf == Leaf::First  ? 0
                              : leaf == Leaf::Last ? leaves.size() - 1
                                                   : leaves.size() / 2;
    // The notes were added in order, so the leaves before it hold the first of them.
    int first_lost = 0;
    // The records in the leaves before the damaged one give the index of the first note lost.
    // Those from there up to the number that Damage returns are the ones that may be missing.
    for (std::size_t i = 0; i < index; ++i) first_lost += leaves[i].records;
    const int lost = support::Damage(folder / "NOTES.dat", leaves, index, damage);
    std::vector<std::string> sound;
    for (int i = 0; i < 200; ++i) {
      if (i < first_lost || i >= first_lost + lost) sound.push_back(notes[i].name.Clipped());
    }

    // The second round works on the same damaged file, after the first has made its pass over it.
    for (const bool keys_kept : {true, false}) {
      if (!keys_kept) {
        file.Close();
        fs::remove(folder / "NOTES.k01");
        fs::remove(folder / "NOTES.k02");
      }
      SCOPED_TRACE(fmt::format("{}, leaf {} of {}, key files {}", support::NameOf(damage), index,
                               leaves.size(), keys_kept ? "kept" : "made again"));
      if (file.Open() != Error::None) {
        ASSERT_EQ(file.Build(), Error::None);
        EXPECT_EQ(file.Unreadable(), lost);
      }
      std::vector<std::string> names = here.Names(kByRankAndCount);
      // The old keys still list the lost records, which then show up as damaged. Keys made anew
      // know nothing of them.
      EXPECT_EQ(std::erase(names, "A RECORD IS DAMAGED"), keys_kept ? lost : 0);
      EXPECT_EQ(names, sound) << "each once, in order, and none other lost";

      // The pass writes every record that it can read, and says how many it could not.
      EXPECT_EQ(file.Stream(Counted), Error::DamagedRecord);
      EXPECT_EQ(file.Unreadable(), lost);
      file.Set(kByName);
      int counted = 0;
      for (Error error = file.Next(); error != Error::EndOfFile; error = file.Next()) {
        // One pass has been made in the first round and two by the second, so a sound record has a
        // count of 1 and then 2.
        if (error == Error::None && note.count == (keys_kept ? 1 : 2)) ++counted;
      }
      EXPECT_EQ(counted, 200 - lost);
      // A walk in the order of the numbers stops at a zeroed page. It passes a misplaced one, and
      // meets no record twice, though the copy of a later page hides those up to it.
      if (damage != PageDamage::Zeroed) {
        file.Set();
        std::vector<std::string> walked;
        while (file.Next() == Error::None) walked.push_back(note.name.Clipped());
        // No neighbours in falling or equal order means that the names rise strictly, so none
        // comes twice. The numbers in the names have leading zeros, which makes the order of text
        // that of the records.
        EXPECT_TRUE(std::ranges::adjacent_find(walked, std::greater_equal()) == walked.end());
        EXPECT_TRUE(std::ranges::includes(sound, walked));
        EXPECT_EQ(walked.back(), sound.back());
      }
      const std::string unpacked = folder.Read("NOTES.dat");
      // Packing would drop the lost records for good, so it is refused and leaves the data file
      // byte for byte as it was.
      EXPECT_EQ(file.Pack(), Error::DamagedRecord);
      EXPECT_EQ(folder.Read("NOTES.dat"), unpacked);
    }
    file.Close();
  }
}

TEST_F(Faults, RandomDamageNeverYieldsAWrongRecord) {
  std::vector<Note> notes;
  notes.reserve(60);
  for (int i = 0; i < 60; ++i) notes.push_back({fmt::format("note {:02}", i), 1, 1});
  Given(notes);
  const auto sound = Contents();
  constexpr std::size_t kPage = 4096;
  // A fixed seed, so that every run does the same damage and a failure can be repeated.
  std::mt19937 random(3);
  for (int round = 0; round < 150; ++round) {
    // All files are put back, not just the data, since the round before may have rebuilt, counted
    // and packed them.
    for (const auto& [name, content] : sound) folder.Write(name, content);
    std::string damaged = sound.at("NOTES.dat");
    const std::size_t pages = damaged.size() / kPage;
    for (int hit = 0; hit < 3; ++hit) {
      // The structure of a page is at its start.
      damaged[random() % pages * kPage + random() % (hit == 0 ? kPage : 120)] = random();
    }
    // Every other round, a write that went to the wrong page.
    if (round % 2 == 0) {
      damaged.replace(random() % pages * kPage, kPage,
                      sound.at("NOTES.dat").substr(random() % pages * kPage, kPage));
    }
    folder.Write("NOTES.dat", damaged);
    // Refusing the file is a fair outcome. What counts is that the records which are given out are
    // right.
    if (file.Open() != Error::None && file.Build() != Error::None) continue;
    file.Set(kByName);
    std::vector<std::string> names;
    while (file.Next() == Error::None) {
      // The whole note is compared, rank and count included. This has to come before the pass
      // below, which changes the counts.
      ASSERT_NE(std::ranges::find(notes, note), notes.end());
      names.push_back(note.name.Clipped());
    }
    ASSERT_TRUE(std::ranges::adjacent_find(names, std::greater_equal()) == names.end())
        << "a record twice";
    // Either result will do here; the calls are made to see that damage does not bring them down.
    if (file.Stream(Counted) == Error::None) std::ignore = file.Pack();
    file.Close();
  }
}

TEST_F(Faults, APassThatIsBrokenOffWritesNothing) {
  Given({{"a"}, {"b"}});
  const auto before = Contents();
  ASSERT_EQ(file.Open(), Error::None);
  // The first record has already been answered with z when the second one breaks off, so a pass
  // that wrote as it went would leave the z behind.
  const auto broken = [](const Note& old) {
    return old.name == "b" ? throw pc::Break{} : Note{"z"};
  };
  EXPECT_THROW(std::ignore = file.Stream(broken), pc::Break);
  EXPECT_THAT(here.Names(), ElementsAre("a", "b"));

  // Nor do a pass and a put that change nothing.
  ASSERT_EQ(file.Stream([](const Note& old) { return old; }), Error::None);
  ASSERT_EQ(file.Put(), Error::None);
  file.Close();
  EXPECT_TRUE(Contents() == before);
}

/// Adds, counts, packs and reopens for ever, and tells of each add once it has succeeded.
void WriteUntilKilled(Station& station, int acknowledgements) {
  // A failed assertion returns from this function and so ends the loop, and the child then exits
  // with a failure.
  while (true) {
    ASSERT_EQ(station.file.Open(), Error::None);
    ASSERT_EQ(station.Add({"added"}), Error::None);
    const RecordNumber number = station.file.Pointer();
    // Sent after Add has returned, so a number in the pipe stands for a finished write. So few
    // bytes go through a pipe in one piece, and a kill cannot leave half a number.
    ASSERT_EQ(write(acknowledgements, &number, sizeof number), sizeof number);
    ASSERT_EQ(station.file.Stream(Counted), Error::None);
    ASSERT_EQ(station.file.Pack(), Error::None);
    station.file.Close();
  }
}

TEST_F(Faults, AKilledWriterLosesNoAcknowledgedWrite) {
  constexpr int kFirst = 200;
  // All alike, so that records 1 and 200 can be compared after the kill.
  Given(std::vector<Note>(kFirst));
  std::mt19937 random(5);
  for (int round = 0; round < 30; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = StartChild([&] { WriteUntilKilled(here, ends[1]); });
    // The writer must hold the one remaining end for writing, or the reads below would wait for
    // ever after its death.
    close(ends[1]);
    RecordNumber acknowledged = 0;
    // Waits for the first add, so that there is something to lose. The kill then comes at a random
    // moment within 40 milliseconds, in whichever step the writer has reached.
    ASSERT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
    std::this_thread::sleep_for(std::chrono::microseconds{random() % 40'000});
    kill(writer, SIGKILL);
    // Called to collect the dead child. Its result is of no use, since a killed process does not
    // pass.
    Passed(writer);
    // Empties the pipe, which leaves the last number that the writer sent.
    while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
    }
    close(ends[0]);

    ASSERT_EQ(file.Open(), Error::None) << "not even the keys need rebuilding";
    // There may be one more than was told, if the kill fell between the add and its message.
    EXPECT_GE(file.Records(), acknowledged);
    EXPECT_EQ(here.Names(kByRankAndCount).size(), file.Records());
    ASSERT_EQ(file.Get(1), Error::None);
    const Note first = note;
    ASSERT_EQ(file.Get(kFirst), Error::None);
    // Both started out equal and each pass adds one to either, so a difference would mean a pass
    // that was written in part.
    EXPECT_EQ(note, first) << "a pass reaches all records or none";
    // The next child starts with a copy of this station and opens the file itself, so it has to be
    // closed by then.
    file.Close();
  }
}

TEST_F(Faults, AFullDiskIsReportedAndLosesNothing) {
  Given(std::vector<Note>(200, {"kept"}));
  const auto size = fs::file_size(folder / "NOTES.dat");
  // The limit holds for a whole process, so it is set in a child and leaves the other tests alone.
  EXPECT_TRUE(PassesInChild([&] {
    ASSERT_EQ(file.Open(), Error::None);
    // At its present size the file can still be rewritten but not grow. The lower limit further
    // down also stops writes within it and new files of more than an eighth of its size.
    LimitFileSize(size);
    const auto refused = testing::AnyOf(Error::DiskFull, Error::DiskFault);
    EXPECT_THAT(file.AddAll(std::vector<Note>(100)), refused);
    LimitFileSize(size / 8);
    EXPECT_THAT(here.Add({"lost"}), refused);
    EXPECT_THAT(file.Stream(Counted), refused);
    EXPECT_THAT(file.Pack(), refused);
    EXPECT_EQ(here.Names(), std::vector<std::string>(200, "kept"));
  }));
  // The parent reads the file afresh, without the limit, to see what the refused writes left on
  // the disk.
  ASSERT_EQ(file.Open(), Error::None);
  EXPECT_EQ(here.Names(), std::vector<std::string>(200, "kept"));
}

TEST_F(Faults, AReadOnlyFolderCanBeReadButNotWritten) {
  environment.variables["OWNER"] = "ANYbodyelse";
  Station station = NewStation();
  const auto in_read_only_folder = [&](const std::function<void()>& body) {
    fs::permissions(folder.path(), fs::perms{0555});
    EXPECT_TRUE(PassesInChild([&] {
      constexpr uid_t kNobody = 65534;
      // Permissions do not bind the superuser, so a test run as root gives up its rights first.
      // That cannot be undone, which is one more reason for a child.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      body();
    }));
    // Given back at once, since the steps that follow write to the folder again.
    fs::permissions(folder.path(), fs::perms::owner_all);
  };
  in_read_only_folder([&] { EXPECT_EQ(station.file.Create(), Error::AccessDenied); });

  ASSERT_EQ(station.file.Create(), Error::None);
  ASSERT_EQ(station.Add({"a"}), Error::None);
  station.file.Close();
  fs::remove(folder / "NOTES.k01");
  // Anyone may now write the data file itself, so the refusal to add must come from the folder,
  // where no journal can be made.
  fs::permissions(folder / "NOTES.dat", fs::perms{0666});
  in_read_only_folder([&] {
    // The missing key file cannot be written here, and yet Build succeeds and the records can be
    // read in order.
    ASSERT_EQ(station.file.Build(), Error::None);
    EXPECT_EQ(station.Add({"b"}), Error::AccessDenied);
    EXPECT_THAT(station.Names(), ElementsAre("a"));
  });
}

}  // namespace
}  // namespace runtime
