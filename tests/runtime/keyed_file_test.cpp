// Reading and writing a keyed file, alone and beside another station.
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "platform/pc/machine.h"
#include "platform/runtime/database.h"
#include "tests/runtime/child_process.h"
#include "tests/runtime/note_file.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using KeyedFiles = NoteFileTest;

// Puts a file of notes through its reads, writes and refusals, and checks which names come back
// and in what order. Given stores the first records and leaves the file closed, so a test opens it
// before it reads. Key lookups take their value from the station's note and reads put their result
// there, so that note is both input and output. A second station on the same folder plays another
// program, and RandomRun compares both stations with a std::map that it changes in step.
TEST_F(KeyedFiles, PositionAtAValueAndAmongEqualOnes) {
  Given({{"d", 2}, {"a", -5}, {"b", 2}, {"c", 2}, {"e", 9}});
  ASSERT_EQ(file.Open(), Error::None);
  EXPECT_EQ(file.Open(), Error::FileAlreadyOpen);

  // The count stays 0, so the value sought is (rank, 0). Equal values are ordered by record
  // number: d is 1, b is 3 and c is 4. Without a number, a forward pass starts before the first
  // equal record and a backward pass after the last.
  const auto from = [&](Direction direction, int rank, std::optional<RecordNumber> number = {}) {
    note = {.rank = rank};
    number ? file.SetAt(kByRankAndCount, *number) : file.SetAt(kByRankAndCount);
    return here.Rest(direction);
  };
  EXPECT_THAT(from(Direction::Forward, 2), ElementsAre("d", "b", "c", "e"));
  EXPECT_THAT(from(Direction::Backward, 2), ElementsAre("c", "b", "d", "a"));
  // Record 2 is a, which has another rank; the number only marks a place among the equal ones.
  // Forward from (2, 0, 2) the next entry is b with number 3, so d is passed over.
  EXPECT_THAT(from(Direction::Forward, 2, 2), ElementsAre("b", "c", "e"));
  EXPECT_THAT(from(Direction::Backward, 2, 3), ElementsAre("b", "d", "a"));
  EXPECT_THAT(from(Direction::Forward, 10), ElementsAre());

  // With the note at its lowest values the position comes before every record, even rank -5. The
  // highest values do the same for a backward pass.
  file.ClearTo(KeyedFile::Fill::Lowest);
  file.SetAt(kByRankAndCount);
  EXPECT_EQ(here.Rest().size(), 5);
  file.ClearTo(KeyedFile::Fill::Highest);
  file.SetAt(kByName);
  EXPECT_EQ(here.Rest(Direction::Backward).size(), 5);
  // A bare record number positions in record order, where 4 and 5 are c and e.
  file.SetAt(RecordNumber{4});
  EXPECT_THAT(here.Rest(), ElementsAre("c", "e"));

  note = {.rank = 2};
  // Of the three records with rank 2, Get takes the one with the lowest number.
  ASSERT_EQ(file.Get(kByRankAndCount), Error::None);
  EXPECT_EQ(note.name, "d");
  // Get wants an exact match and does not settle for the next name, c.
  note = {"bb"};
  EXPECT_EQ(file.Get(kByName), Error::RecordNotFound);
}

TEST_F(KeyedFiles, SkipAndTheEnds) {
  Given({{"a"}, {"b"}, {"c"}});
  ASSERT_EQ(file.Open(), Error::None);
  file.Set(kByName);
  for (const char* name : {"a", "b", "c"}) {
    EXPECT_FALSE(file.AtEnd());
    ASSERT_EQ(file.Next(), Error::None);
    // Stepping back over the record just read makes the second Next read it again.
    file.Skip(-1);
    ASSERT_EQ(file.Next(), Error::None);
    EXPECT_EQ(note.name, name);
    EXPECT_EQ(file.AtBeginning(), note.name == "a");
  }
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.Next(), Error::EndOfFile);
  // Running into the end leaves the pointer on the last record read.
  EXPECT_EQ(file.Pointer(), 3);
  // A skip beyond the end stops just behind the last record, so the backward pass still begins
  // with c.
  file.Skip(5);
  EXPECT_THAT(here.Rest(Direction::Backward), ElementsAre("c", "b", "a"));
}

TEST_F(KeyedFiles, ALongPassKeepsEveryRecordInEveryOrder) {
  constexpr int kCount = 5000;
  std::vector<Note> notes;
  notes.reserve(kCount);
  for (int i = 0; i < kCount; ++i) notes.push_back({fmt::format("{:04}", i), i % 7, i % 3});
  Given(notes);
  ASSERT_EQ(file.Open(), Error::None);
  // Most ranks change, so that the order is made anew, and ties are kept by number.
  const auto moved = [](Note old) { return Note{old.name, (old.rank + 4) % 9, old.count}; };
  ASSERT_EQ(file.Stream(moved), Error::None);
  file.Close();
  // The record is altered through the database while the file is closed, so its contents no longer
  // match what it was sealed with. Numbers start at 1, so number 2500 holds the note made with i =
  // 2499.
  Database(folder / "NOTES.dat", Database::Access::ReadWrite)
      .Script("UPDATE records SET sealed = x'00' WHERE number = 2500");
  ASSERT_EQ(file.Open(), Error::None);
  ASSERT_EQ(file.Build(), Error::None);

  std::vector<std::pair<std::pair<int, int>, std::string>> expected;
  expected.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    if (i != 2500 - 1) expected.push_back({{(i % 7 + 4) % 9, i % 3}, fmt::format("{:04}", i)});
  }
  // The entries were added in number order, and the stable sort keeps that order within equal
  // pairs of rank and count.
  std::ranges::stable_sort(expected, {}, [](const auto& entry) { return entry.first; });
  std::vector<std::string> names;
  names.reserve(expected.size() + 1);
  for (const auto& entry : expected) names.push_back(entry.second);
  // Rest puts the error's text where the name would be and reads on. The damaged record comes
  // after all the intact ones, whatever its rank was.
  names.emplace_back("A RECORD IS DAMAGED");
  EXPECT_EQ(here.Names(kByRankAndCount), names);
}

/// Two stations at random work, and what their file must hold.
class RandomRun : public NoteFileTest {
 protected:
  // Gives 0 to limit - 1; the limit must be above zero.
  int Below(int limit) { return static_cast<int>(random() % limit); }
  // The few possible values, five names, ranks -2 to 2 and counts -1 to 1, make equal keys common,
  // so the order by number is tested too.
  Note RandomNote() { return {std::string(1, "aAb \xE1"[Below(5)]), Below(5) - 2, Below(3) - 1}; }

  void Change(Station& station) {
    // The range reaches one past the highest number, so a record that never existed is asked for
    // as well as deleted ones.
    const RecordNumber number = 1 + Below(highest + 1);
    ASSERT_EQ(station.file.Get(number),
              model.contains(number) ? Error::None : Error::RecordNotFound);
    if (!model.contains(number)) {
      ASSERT_EQ(station.Add(RandomNote()), Error::None);
      // A new record gets the next number after the highest ever given, even if that one has been
      // deleted or the file packed since. The model therefore never lowers highest.
      ASSERT_EQ(station.file.Pointer(), ++highest);
      model[highest] = station.note;
    } else if (Below(2) == 0) {
      model[number] = station.note = RandomNote();
      ASSERT_EQ(station.file.Put(), Error::None);
    } else {
      model.erase(number);
      // Delete, like Put above, works on the record that Get made current.
      ASSERT_EQ(station.file.Delete(), Error::None);
    }
  }

  void Act(Station& station) {
    // Rank and count change places in part, and both stay within -1 to 1: rank 1 and count 0
    // become rank 0 and count -1. Both keys change, so the order has to follow.
    const auto revised = [](Note old) { return Note{old.name, old.count, -old.rank % 2}; };
    switch (Below(16)) {
      // Packing must change neither numbers nor contents, so the model is left alone.
      case 0: ASSERT_EQ(station.file.Pack(), Error::None); break;
      case 1:
      case 2:
        station.file.Close();
        ASSERT_EQ(station.file.Open(), Error::None);
        break;
      case 3:
        ASSERT_EQ(station.file.Stream(revised), Error::None);
        for (auto& [number, kept] : model) kept = revised(kept);
        break;
      default: Change(station);
    }
  }

  template <typename Projection>
  void ExpectOrder(Station& station, std::optional<KeyNumber> key, Projection value) {
    std::vector<std::pair<RecordNumber, Note>> expected(model.begin(), model.end());
    // The map yields its records by number, and the stable sort keeps that order among equal
    // values. A projection that returns a constant thus expects plain record order.
    std::ranges::stable_sort(expected, {}, [&](const auto& entry) { return value(entry.second); });
    const bool forward = Below(2) == 0;
    if (!forward) std::ranges::reverse(expected);

    decltype(expected) found;
    // After Set, Next begins with the first record and Previous with the last, so one call serves
    // both directions.
    key ? station.file.Set(*key) : station.file.Set();
    // The loop ends at any error, not only at the end of the file; records missed that way show up
    // in the comparison.
    while ((forward ? station.file.Next() : station.file.Previous()) == Error::None) {
      found.emplace_back(station.file.Pointer(), station.note);
    }
    ASSERT_EQ(found, expected);
  }

  // The fixed seed repeats the same steps in each run.
  std::mt19937 random{7};
  std::map<RecordNumber, Note> model;
  RecordNumber highest = 0;
};

TEST_F(RandomRun, AgreesWithAModelInEveryOrder) {
  std::vector<Note> first(60);
  for (Note& each : first) model[++highest] = each = RandomNote();
  Given(first);
  Station there = NewStation();
  ASSERT_EQ(file.Open(), Error::None);
  ASSERT_EQ(there.file.Open(), Error::None);

  // A failed ASSERT leaves only the helper it stands in, so the loop asks HasFailure itself and
  // stops at the first difference.
  for (int step = 0; step < 600 && !HasFailure(); ++step) {
    Act(Below(2) == 0 ? here : there);
    if (Below(3) != 0) continue;
    // The reader is drawn apart from the station that acted, so it often has to show changes that
    // the other one made.
    Station& reader = Below(2) == 0 ? here : there;
    ExpectOrder(reader, std::nullopt, [](const Note&) { return 0; });
    ExpectOrder(reader, kByName, [](const Note& each) { return each.name.view(); });
    ExpectOrder(reader, kByRankAndCount,
                [](const Note& each) { return std::pair(each.rank, each.count); });
    ASSERT_EQ(reader.file.Records(), model.size());
  }
}

// Records 1 to 3 are a, c and e, and both stations have the file open when the test begins.
class TwoStations : public NoteFileTest {
 protected:
  void SetUp() override {
    Given({{"a"}, {"c"}, {"e"}});
    ASSERT_EQ(file.Open(), Error::None);
    ASSERT_EQ(there.file.Open(), Error::None);
  }

  Station there = NewStation();
};

TEST_F(TwoStations, ASequentialReadSeesWhatTheOtherWritesMeanwhile) {
  file.Set(kByName);
  ASSERT_EQ(file.Next(), Error::None);
  // The record just read is deleted and b is added behind its place in the key order. The pass
  // must go on from the old place and meet b, though b was stored last.
  ASSERT_EQ(there.file.Get(1), Error::None);
  ASSERT_EQ(there.file.Delete(), Error::None);
  ASSERT_EQ(there.Add({"b"}), Error::None);
  EXPECT_THAT(here.Rest(), ElementsAre("b", "c", "e"));
}

TEST_F(TwoStations, AKeptNumberNeverHitsAnotherRecord) {
  ASSERT_EQ(file.Get(3), Error::None);
  // Record 3, the one the first station still holds, goes too. After packing and three additions a
  // reused number would point at x, y or z, and the Put below would overwrite it.
  for (const RecordNumber number : {1, 3}) {
    ASSERT_EQ(there.file.Get(number), Error::None);
    ASSERT_EQ(there.file.Delete(), Error::None);
  }
  ASSERT_EQ(there.file.Pack(), Error::None);
  ASSERT_EQ(there.file.AddAll({{"x"}, {"y"}, {"z"}}), Error::None);

  EXPECT_EQ(file.Put(), Error::RecordNotFound);
  EXPECT_EQ(file.Delete(), Error::RecordNotFound);
  EXPECT_THAT(here.Names(), ElementsAre("c", "x", "y", "z"));
}

TEST_F(TwoStations, ARecordThatWasOnlyLookedAtDoesNotUndoTheOthersEdit) {
  ASSERT_EQ(file.Get(1), Error::None);
  ASSERT_EQ(there.file.Get(1), Error::None);
  there.note.name = "b";
  ASSERT_EQ(there.file.Put(), Error::None);

  // The note has not changed since it was read, so Put succeeds without writing the old "a" over
  // the other station's "b".
  EXPECT_EQ(file.Put(), Error::None);
  EXPECT_THAT(here.Names(), ElementsAre("b", "c", "e"));
}

TEST_F(TwoStations, NothingIsSealedIntoAFileThatWasCopiedOverTheOpenOne) {
  const support::TemporaryFolder elsewhere;
  // The second file has the same name, layout and owner, so only its being a different file sets
  // it apart from the open one.
  Station maker(pc::Files(elsewhere.path(), {}, {}), Owner(environment, "OWNER"));
  ASSERT_EQ(maker.file.Create(), Error::None);
  std::filesystem::copy_file(elsewhere / "NOTES.dat", folder / "NOTES.dat",
                             std::filesystem::copy_options::overwrite_existing);

  EXPECT_EQ(here.Add({"lost"}), Error::InvalidDataFile);
  EXPECT_EQ(folder.Read("NOTES.dat"), elsewhere.Read("NOTES.dat"));
}

TEST_F(TwoStations, AHeldFileIsWaitedForUntilTheLimitOrCtrlBreak) {
  // Stream holds the file while it calls this for a record, so the other station's Add has to
  // wait. The empty optional leaves the record as it is.
  const auto while_held = [&](const Note&) {
    int waits = 0;
    there.file.SetWait(std::chrono::milliseconds{200}, [&] { ++waits; });
    EXPECT_EQ(there.Add({"late"}), Error::FileHeld);
    EXPECT_GT(waits, 0);
    // With a limit of an hour only the exception from the wait procedure can end the wait, and it
    // passes out through Add.
    there.file.SetWait(std::chrono::hours{1}, [] { throw pc::Break{}; });
    EXPECT_THROW(there.Add({"late"}), pc::Break);
    return std::optional<Note>();
  };
  ASSERT_EQ(file.Stream(while_held), Error::None);
  // Once the pass is over, the same station can write again; neither given-up attempt left a
  // "late" behind.
  EXPECT_EQ(there.Add({"b"}), Error::None);
  EXPECT_THAT(here.Names(), ElementsAre("a", "b", "c", "e"));
}

TEST_F(KeyedFiles, TwoWritersThatStartTogetherLoseNothing) {
  constexpr int kRounds = 25;
  const auto writer = [&] {
    // Both processes call Create at about the same time, and the later one must accept the file
    // that is there and not empty it.
    ASSERT_EQ(file.Create(), Error::None);
    for (int round = 0; round < kRounds; ++round) {
      ASSERT_EQ(here.Add({"added"}), Error::None);
      // The count is read and written within one hold. Each writer adds before its first pass, so
      // record 1 exists for all 50 passes and must end at 50.
      ASSERT_EQ(file.Stream([](const Note& old) { return Note{old.name, 0, old.count + 1}; }),
                Error::None);
      file.Close();
      ASSERT_EQ(file.Open(), Error::None);
    }
  };
  const pid_t other = StartChild(writer);
  EXPECT_TRUE(PassesInChild(writer));
  EXPECT_TRUE(Passed(other));

  ASSERT_EQ(file.Open(), Error::None);
  EXPECT_EQ(here.Names().size(), 2 * kRounds);
  ASSERT_EQ(file.Get(1), Error::None);
  EXPECT_EQ(note.count, 2 * kRounds) << "every pass counted the first record once";
}

TEST_F(KeyedFiles, AShippedFileIsReadButNeverWritten) {
  Station maker(pc::Files(shipped.path(), {}, {}), std::nullopt);
  Station reader(files, std::nullopt);
  EXPECT_EQ(reader.file.Open(), Error::FileNotFound);
  ASSERT_EQ(maker.file.Create(), Error::None);
  ASSERT_EQ(maker.file.AddAll({{"b"}, {"a"}}), Error::None);
  maker.file.Close();
  // Without this key file the order has to be worked out on opening, and the checks below see that
  // the result is not saved to the shipped folder.
  std::filesystem::remove(shipped / "NOTES.k01");
  const std::string before = shipped.Read("NOTES.dat");

  ASSERT_EQ(reader.file.Open(), Error::None);
  EXPECT_THAT(reader.Names(), ElementsAre("a", "b"));
  EXPECT_EQ(reader.Add({"c"}), Error::AccessDenied);
  reader.file.Close();
  EXPECT_EQ(shipped.Read("NOTES.dat"), before);
  EXPECT_FALSE(std::filesystem::exists(shipped / "NOTES.k01"));
  EXPECT_TRUE(Contents().empty());
}

TEST_F(KeyedFiles, NoFileOfItsOwnIsWrittenThroughALinkThatAnotherPlanted) {
  namespace fs = std::filesystem;
  const support::TemporaryFolder elsewhere;
  elsewhere.Write(".profile", "theirs");
  // The old file is removed first, because create_symlink fails if the name is taken.
  const auto plant = [&](const std::string& name) {
    fs::remove(folder / name);
    fs::create_symlink(elsewhere / ".profile", folder / name);
  };

  // The first draft of a new file, its key files, and SQLite's journal.
  plant("NOTES.dat." + std::to_string(gettid()) + ".first");
  Given({{"b"}, {"a"}});
  plant("NOTES.k01");
  plant("NOTES.k02");
  // The links are not followed as key files, so the keys count as absent until Build puts regular
  // files in their place.
  ASSERT_EQ(file.Open(), Error::KeysMustBeRebuilt);
  ASSERT_EQ(file.Build(), Error::None);
  EXPECT_THAT(here.Names(kByRankAndCount), ElementsAre("b", "a"));
  EXPECT_THAT(here.Names(kByName), ElementsAre("a", "b"));
  plant("NOTES.dat-journal");
  EXPECT_EQ(here.Add({"c"}), Error::LinkedJournal);
  file.Close();

  EXPECT_EQ(elsewhere.Read(".profile"), "theirs");
  for (const char* name : {"NOTES.dat", "NOTES.k01", "NOTES.k02"}) {
    // symlink_status looks at the name itself, whereas status would follow a link and report its
    // target.
    EXPECT_EQ(fs::symlink_status(folder / name).type(), fs::file_type::regular) << name;
  }
}

TEST_F(KeyedFiles, ADataFileIsOpenedThroughALinkOnlyWhereTheUserMayHaveMadeIt) {
  namespace fs = std::filesystem;
  Given({{"mine"}});
  const support::TemporaryFolder elsewhere;
  fs::rename(folder / "NOTES.dat", elsewhere / "NOTES.dat");
  fs::create_symlink(elsewhere / "NOTES.dat", folder / "NOTES.dat");
  const std::string kept = elsewhere.Read("NOTES.dat");

  constexpr uid_t kNobody = 65534;
  // The folder is in turn open to everyone, open to its group, and closed to others but owned by
  // another user. In each case somebody else could have made the link.
  const std::pair<fs::perms, uid_t> shared[] = {
      {fs::perms::all | fs::perms::sticky_bit, 0},
      {fs::perms::owner_all | fs::perms::group_all, 0},
      {fs::perms{0755}, kNobody},
  };
  for (const auto& [permissions, owner] : shared) {
    fs::permissions(folder.path(), permissions);
    // Giving a folder to another user takes root's rights. The -1 keeps the group.
    ASSERT_EQ(chown(folder.path().c_str(), owner, -1), 0);
    EXPECT_EQ(file.Open(), Error::SharedLink) << static_cast<int>(permissions) << " " << owner;
    EXPECT_EQ(file.Create(), Error::SharedLink);
    EXPECT_EQ(here.Add({"theirs"}), Error::FileNotOpen);
    EXPECT_TRUE(elsewhere.Read("NOTES.dat") == kept);

    // Nor is a file of its own there opened beside a link for its journal.
    fs::rename(folder / "NOTES.dat", folder / "link");
    fs::copy_file(elsewhere / "NOTES.dat", folder / "NOTES.dat");
    fs::create_symlink(elsewhere / "journal", folder / "NOTES.dat-journal");
    EXPECT_EQ(file.Open(), Error::LinkedJournal);
    // The link's target does not exist, and opening the file must not create it.
    EXPECT_FALSE(fs::exists(elsewhere / "journal"));
    fs::remove(folder / "NOTES.dat-journal");
    fs::rename(folder / "link", folder / "NOTES.dat");
  }

  // Now only the user can write to the folder, so the link counts as the user's own and is
  // followed.
  fs::permissions(folder.path(), fs::perms::owner_all);
  ASSERT_EQ(chown(folder.path().c_str(), geteuid(), -1), 0);
  ASSERT_EQ(file.Open(), Error::None);
  ASSERT_EQ(here.Add({"also mine"}), Error::None);
  file.Close();
  EXPECT_FALSE(elsewhere.Read("NOTES.dat") == kept);
  EXPECT_TRUE(fs::is_symlink(folder / "NOTES.dat"));
  ASSERT_EQ(file.Open(), Error::None);
  EXPECT_THAT(here.Names(), ElementsAre("also mine", "mine"));
}

TEST_F(KeyedFiles, AKeyThatCannotBeSavedIsNamedAndStopsNoOther) {
  Given({{"b"}});
  const std::string stale = folder.Read("NOTES.k02");
  ASSERT_EQ(file.Open(), Error::None);
  ASSERT_EQ(here.Add({"a"}), Error::None);
  std::filesystem::remove(folder / "NOTES.k01");
  // A named pipe takes the key file's place. Opening one to write can block until a reader comes,
  // and Close has to return all the same.
  ASSERT_EQ(mkfifo((folder / "NOTES.k01").c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_THAT(file.Close(), ElementsAre("NOTES.k01"));
  // The key after the failed one was still written, with the new record in it.
  EXPECT_NE(folder.Read("NOTES.k02"), stale);

  std::filesystem::remove(folder / "NOTES.k01");
  ASSERT_EQ(file.Open(), Error::KeysMustBeRebuilt);
  ASSERT_EQ(file.Build(), Error::None);
  EXPECT_THAT(here.Names(kByRankAndCount), ElementsAre("b", "a"));
  EXPECT_THAT(file.Close(), ElementsAre());
}

}  // namespace
}  // namespace runtime
