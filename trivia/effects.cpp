/*
 * Plays short tunes on the PC speaker, one tone after another, from lists of notes and lengths.
 */
#include "trivia/effects.h"

#include <initializer_list>

namespace trivia {
namespace {

/// In hertz.
enum NoteFrequencies {
  // Passed to the speaker like any note, as 0 hertz, to part repeated notes.
  kRest = 0,
  kC3 = 130,
  kCSharp5 = 554,
  kD5 = 587,
  kF5 = 698,
  kG5 = 784,
  kA5 = 880,
  kC6 = 1046
};

struct Tone {
  NoteFrequencies note;
  int milliseconds;
};

void Play(Laurel& laurel, std::initializer_list<Tone> tune) {
  if (!laurel.settings.EffectsOn) return;
  for (const Tone& tone : tune) {
    laurel.machine.SpeakerOn(tone.note);
    laurel.machine.Delay(std::chrono::milliseconds(tone.milliseconds));
  }
  // Needed because a tone is not ended by its delay, but by the next tone or by this call.
  laurel.machine.SpeakerOff();
}

}  // namespace

void StepSound(Laurel& laurel) { Play(laurel, {{kD5, 50}, {kF5, 50}, {kA5, 50}}); }

void DieClickSound(Laurel& laurel) { Play(laurel, {{kCSharp5, 50}}); }

// Three notes and two rests of 50 milliseconds hold the caller for 250.
void CorrectSound(Laurel& laurel) {
  Play(laurel, {{kC6, 50}, {kRest, 50}, {kC6, 50}, {kRest, 50}, {kC6, 50}});
}

void WrongSound(Laurel& laurel) { Play(laurel, {{kC3, 350}}); }

void FanfareSound(Laurel& laurel) {
  Play(laurel, {{kF5, 120}, {kG5, 120}, {kA5, 120}, {kC6, 300}, {kA5, 160}, {kC6, 300}});
}

}  // namespace trivia
