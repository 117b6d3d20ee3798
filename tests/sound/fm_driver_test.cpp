// The FM driver, judged by what is heard.
#include "platform/sound/fm_driver.h"

#include <cmath>
#include <random>

#include "platform/sound/cmf.h"
#include "platform/sound/event_reader.h"
#include "tests/sound/listening.h"

namespace sound {
namespace {

using namespace std::chrono_literals;
using pc::Bytes;

/// A plain tone that starts and stops at once, and one that is never released.
const Bytes kSine{0x21, 0x21, 0x3F, 0, 0x00, 0xF0, 0x0F, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kEndless{0x21, 0x21, 0x3F, 0, 0x00, 0xF0, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
/// Both operators die away in a tenth of a second, though the key is held.
const Bytes kStroke{0x01, 0x01, 0, 0, 0xF8, 0xF8, 0xF8, 0xF8, 0, 0, 0, 0, 0, 0, 0, 0};

Bytes operator+(Bytes first, const Bytes& second) {
  for (const std::uint8_t byte : second) first.push_back(byte);
  return first;
}

// A song event is a delay in ticks and then a MIDI message: here no delay, and key 69 (440 Hz) on
// channel 0 at full velocity.
const Bytes kConcertA{0, 0x90, 69, 127};
const Bytes kEndInASecond{100, 0xFF, 0x2F, 0};

class FmDriverTest : public Listening {
 protected:
  FmDriverTest() { driver.SetStatusByte(&status); }

  /// A tick is 10 ms.
  void Play(const Bytes& music, const Bytes& instruments = kSine) {
    // The driver refuses a song while another is running, so the one before has to be stopped
    // first.
    driver.Stop();
    driver.SetClockRate(kTimerHertz / 100);
    driver.SetInstruments(instruments.size() / 16, instruments);
    ASSERT_TRUE(driver.Play(music));
  }

  // Drops the first 50 ms, so that neither the attack nor a bend at the first tick, 10 ms in, gets
  // into the measurement.
  Sound ListenSettled() {
    Listen(50ms);
    return Listen(200ms);
  }

  StatusByte status = 0;
  FmDriver driver{pc.machine().mixer};
};

TEST_F(FmDriverTest, PlaysNotesInTuneAndInTime) {
  // Running status, both kinds of note off, and a delay of two bytes.
  Play(kConcertA + Bytes{30, 69, 0, 20, 57, 127, 0x81, 0x02, 0x80, 57, 0} + kEndInASecond);
  // In ms, the first note sounds from 0 to 300 and the second from 500 to 1800, as the delay 0x81
  // 0x02 is 1 * 128 + 2 = 130 ticks. The pieces heard change over just beside these edges, so a
  // note that is several ticks early or late fails.
  EXPECT_NEAR(Hertz(Listen(295ms)), 440, 1);
  Listen(15ms);
  EXPECT_LT(Level(Listen(185ms)), kSilent);
  EXPECT_GT(Level(Listen(15ms)), kAudible);
  EXPECT_NEAR(Hertz(Listen(1280ms)), 220, 0.5);
  EXPECT_GT(Level(Listen(5ms)), kAudible);
  Listen(30ms);
  EXPECT_LT(Level(Listen(100ms)), kSilent);
}

TEST_F(FmDriverTest, ChangesPitch) {
  // A full bend is two semitones either way, and 64 in its high byte is the centre: 0x60 is 96,
  // and (96 - 64) / 64 * 2 = 1 semitone up. Controllers 0x68 and 0x69 tune up and down in 128ths
  // of a semitone, so 12 - 32 / 128 gives 11.75.
  const struct {
    const char* name;
    int transposition;
    Bytes music;
    double semitones;
  } cases[] = {
      {"transposed", -7, kConcertA, -7},
      {"bent before the note", 0, Bytes{0, 0xE0, 0, 0} + kConcertA, -2},
      {"bent during the note", 0, kConcertA + Bytes{1, 0xE0, 0, 0x60}, 1},
      {"another channel bent", 0, kConcertA + Bytes{1, 0xE1, 0, 0}, 0},
      {"tuned up", 0, kConcertA + Bytes{0, 0xB0, 0x68, 64}, 0.5},
      {"tuned down", 12, Bytes{0, 0xB0, 0x69, 32} + kConcertA, 11.75},
      {"after events of no concern", 0,
       Bytes{0, 0xF0, 2, 1, 0xF7, 0, 0xFF, 1, 1, 'x', 0, 0xD0, 9, 0, 0xA0, 1, 2} + kConcertA, 0},
  };
  for (const auto& [name, transposition, music, semitones] : cases) {
    driver.TransposeMusic(transposition);
    Play(music + kEndInASecond);
    EXPECT_NEAR(12 * std::log2(Hertz(ListenSettled()) / 440), semitones, 0.03) << name;
  }
}

TEST_F(FmDriverTest, VelocityScalesTheLevel) {
  Play(kConcertA + kEndInASecond);
  const double full = Level(ListenSettled());
  Play(Bytes{0, 0x90, 69, 32} + kEndInASecond);
  EXPECT_NEAR(Level(ListenSettled()) / full, 0.25, 0.02);
}

// Concert A and eight keys on channel 1 fill nine voices. The tenth note, key 81, must take the
// voice of concert A; controller 0x7B then releases channel 1, so 880 Hz is heard alone. Had a
// newer voice been taken, 440 Hz would still sound with it.
TEST_F(FmDriverTest, ATenthNoteTakesTheOldestVoice) {
  Bytes music = kConcertA;
  for (std::uint8_t key = 40; key < 48; ++key) music = music + Bytes{0, 0x91, key, 127};
  Play(music + Bytes{0, 0x92, 81, 127, 0, 0xB1, 0x7B, 0} + kEndInASecond);
  EXPECT_NEAR(Hertz(ListenSettled()), 880, 2);
}

TEST_F(FmDriverTest, ItsOwnInstrumentsStandInForMissingOnes) {
  const Bytes mute(16);
  Play(kConcertA + kEndInASecond, mute);
  EXPECT_LT(Level(ListenSettled()), kSilent);
  driver.Reset();
  // Calls the driver directly, since the fixture's `Play` would put the mute instrument back.
  driver.Play(kConcertA + kEndInASecond);
  EXPECT_GT(Level(ListenSettled()), kAudible);
  // One instrument is handed over, number 0, so programs 1 to 8 lie beyond the count and need the
  // driver's own.
  for (std::uint8_t program = 1; program <= 8; ++program) {
    Play(Bytes{0, 0xC0, program} + kConcertA + kEndInASecond, mute);
    EXPECT_GT(Level(ListenSettled()), kAudible) << int{program};
  }
}

TEST_F(FmDriverTest, EachDrumIsStruckAgainWithoutANoteOff) {
  for (std::uint8_t note_on = 0x9B; note_on <= 0x9F; ++note_on) {
    SCOPED_TRACE(int{note_on});
    Play(Bytes{0, 0xB0, 0x67, 1, 0, note_on, 48, 127, 20, 48, 127} + kEndInASecond, kStroke);
    // The strokes fall at 0 and at 200 ms, the second by running status. The first has died away
    // by 150 ms, so what sounds from 195 to 220 ms can only be the second.
    EXPECT_GT(Level(Listen(20ms)), kAudible);
    Listen(130ms);
    EXPECT_LT(Level(Listen(45ms)), kSilent);
    EXPECT_GT(Level(Listen(25ms)), kAudible);
    Listen(150ms);
  }
}

TEST_F(FmDriverTest, TheSnareChannelIsNoiseOnlyInRhythmMode) {
  const Bytes both_held{0x21, 0x21, 0, 0, 0xF0, 0xF0, 0x0F, 0x0F, 0, 0, 1, 0, 0, 0, 0, 0};
  const Bytes note = Bytes{0, 0x9C, 57, 127} + kEndInASecond;
  Play(Bytes{0, 0xB0, 0x67, 1} + note, both_held);
  EXPECT_GT(Hertz(ListenSettled()), 1000);
  Play(note, both_held);
  EXPECT_NEAR(Hertz(ListenSettled()), 220, 1);
}

TEST_F(FmDriverTest, TheStatusByteFollowsTheSong) {
  const Bytes marked = Bytes{10, 0xB0, 0x66, 7, 10, 0x66, 0} + kEndInASecond;
  Play(marked);
  EXPECT_NE(status, 0);
  EXPECT_FALSE(driver.Play(marked));
  // The song lasts 10 + 10 + 100 ticks, or 1200 ms. At 1190 ms the byte still has to hold 7,
  // although the marker 0 came at 200 ms: 0 is kept for the end of the song.
  Listen(1190ms);
  EXPECT_EQ(status, 7);
  Listen(20ms);
  EXPECT_EQ(status, 0);

  ASSERT_TRUE(driver.Play(marked));
  driver.SetStatusByte(nullptr);
  EXPECT_TRUE(driver.Stop());
  EXPECT_NE(status, 0) << "a withdrawn byte is left alone";
}

TEST_F(FmDriverTest, StoppingSilencesEvenAnEndlessNote) {
  Play(kConcertA + kEndInASecond, kEndless);
  EXPECT_GT(Level(ListenSettled()), kAudible);
  EXPECT_TRUE(driver.Stop());
  EXPECT_EQ(status, 0);
  Listen(700ms);
  EXPECT_LT(Level(Listen(100ms)), kSilent);
}

TEST_F(FmDriverTest, ASongWithoutAnEndMarkEnds) {
  // Nothing at all, data bytes with no status before them, a note cut short, a block whose stated
  // length runs far past the end, and 900 zeros that running status reads as 300 note offs without
  // delay. Each has to end by itself within two ticks.
  for (const Bytes& music : {Bytes{}, Bytes{0, 69, 127}, Bytes{0, 0x90, 69},
                             Bytes{0, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F, 0}, kConcertA + Bytes(900)}) {
    Play(music);
    Listen(20ms);
    EXPECT_EQ(status, 0) << testing::PrintToString(music);
  }
}

TEST_F(FmDriverTest, SurvivesDamagedSongs) {
  std::mt19937 random(1);
  const Bytes whole = pc.machine().files.Read("laur1.cmf", support::kAnySize);
  for (int round = 0; round < 300; ++round) {
    Bytes song(whole.begin(), whole.begin() + 300 + random() % 600);
    for (int damage = random() % 60; damage >= 0; --damage) song[random() % song.size()] = random();
    // The offset comes from the undamaged file, since the copy's header may have been hit.
    const auto music = std::span(song).subspan(whole[8] | whole[9] << 8);

    EventReader reader(music);
    // A reader that stopped advancing would loop for ever, so the number of events is held below
    // the number of bytes.
    for (std::size_t events = 0; reader.Next().kind != cmf::kStop; ++events) {
      ASSERT_LT(events, music.size()) << round;
    }
    driver.Reset();
    driver.SetInstruments(static_cast<std::int16_t>(random()), song);
    driver.SetClockRate(random() % 3);
    driver.TransposeMusic(round % 4 == 0 ? static_cast<int>(random()) : 0);
    ASSERT_TRUE(driver.Play(music));
    ASSERT_LT(Peak(Listen(10ms)), 0.88) << round;
  }
}

TEST(FmDriverWithoutAudio, DoesNotAnswer) {
  support::TestPc pc;
  StatusByte status = 0;
  FmDriver driver(pc.machine().mixer);
  driver.SetStatusByte(&status);
  EXPECT_FALSE(driver.Answers());
  EXPECT_FALSE(driver.Reset());
  EXPECT_FALSE(driver.Play(kConcertA + kEndInASecond));
  EXPECT_EQ(status, 0);
}

class ShippedSong : public FmDriverTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShippedSong, IsLongAudibleAndUnclipped) {
  const Bytes song = pc.machine().files.Read(GetParam(), support::kAnySize);
  const auto word = [&](int at) { return song.at(at) | song.at(at + 1) << 8; };
  ASSERT_EQ(std::string(song.begin(), song.begin() + 4), "CTMF");
  const auto music = std::span(song).subspan(word(0x08));

  EventReader reader(music);
  int ticks = 0;
  for (SongEvent event; event.kind != cmf::kStop; ticks += event.delay) event = reader.Next();
  EXPECT_GE(ticks / word(0x0C), 60);

  // At sixteen times its speed the whole song is soon heard.
  driver.SetInstruments(word(0x24), std::span(song).subspan(word(0x06)));
  driver.SetClockRate(kTimerHertz / word(0x0C) / 16);
  ASSERT_TRUE(driver.Play(music));
  while (status != 0) {
    const Sound heard = Listen(500ms);
    // The last half second may hold little but the song's end, so there the faintest sound will
    // do.
    ASSERT_GT(Level(heard), status != 0 ? kAudible : 0);
    ASSERT_LT(Peak(heard), 0.8);
  }
}

INSTANTIATE_TEST_SUITE_P(Trivia, ShippedSong,
                         testing::Values("laur1.cmf", "laur2.cmf", "laur3.cmf"));

}  // namespace
}  // namespace sound
