/*
 * Reads a score line by line into one flat list of notes. Statement splits a line into plain words
 * and settings, and ScoreReader tells what the line means from its first word and from the lines
 * before it. A Staff gathers a part's notes, timed from the start of their section, and a play
 * line copies them to the current end of the song. ReadScore sorts the notes by time once all
 * lines are read.
 */
#include "tools/music/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace music {
namespace {

constexpr double kAccented = 1;
constexpr double kPlain = 0.8;
constexpr double kSoft = 0.5;

int ParsePitch(const tools::Line& line, const std::string& word) {
  // A letter's place is its distance from c in semitones, with blanks for the black keys. So bb4
  // is (4 + 1) * 12 + 11 - 1 = 70.
  constexpr std::string_view kScale = "c d ef g a b";
  const std::size_t degree = word.size() < 2 ? std::string_view::npos : kScale.find(word[0]);
  if (degree == std::string_view::npos) line.Fail(fmt::format("'{}' is not a pitch", word));
  const int accidental = (word[1] == '#') - (word[1] == 'b');
  const int octave = line.Integer(word.substr(accidental == 0 ? 1 : 2));
  if (octave < 0 || octave > 8) line.Fail(fmt::format("'{}' is out of range", word));
  return (octave + 1) * 12 + degree + accidental;
}

/// What one part plays in one section.
class Staff {
 public:
  void Read(const tools::Line& line, const Part& part, int bar_steps) {
    const std::vector<std::string> words = line.Words();
    if (words.back() != "|") line.Fail("a line ends with its bar");
    // Notes, steps and bars run on when a part has several lines in a section, but a length does
    // not: the first note of each line must give one.
    length_ = 0;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
      if (*word == "|") {
        // The running total is compared, so a note cannot cross a bar. With 8 steps to a bar the
        // second must end at step 16, and a note of 12 steps is written c5:8 | -:4.
        if (steps != ++bars_ * bar_steps) line.Fail(fmt::format("bar {} is not full", bars_));
      } else if (*word == "%") {
        RepeatBar(bar_steps);
      } else if (word->find_first_not_of("Xxo.") == std::string::npos) {
        ReadStrokes(*word, part.source.Pitch("pitch"));
      } else {
        ReadNote(line, *word);
      }
    }
  }

  std::vector<Note> notes;
  int steps = 0;

 private:
  void RepeatBar(int bar_steps) {
    // Walks a copy, as push_back may move the notes. Only those of the last bar land at or after
    // `steps`: at step 16 with bars of 8, a note from 4 lands on 12 and is dropped, and one from
    // 10 lands on 18 and is kept.
    for (Note note : std::vector(notes)) {
      note.start += bar_steps;
      if (note.start >= steps) notes.push_back(note);
    }
    steps += bar_steps;
  }

  void ReadStrokes(const std::string& strokes, int pitch) {
    for (const char stroke : strokes) {
      const double loudness = stroke == 'X' ? kAccented : stroke == 'x' ? kPlain : kSoft;
      if (stroke != '.') {
        notes.push_back({.start = steps, .length = 1, .pitch = pitch, .loudness = loudness});
      }
      ++steps;
    }
  }

  void ReadNote(const tools::Line& line, std::string word) {
    const double loudness = word.ends_with('!') ? kAccented : word.ends_with('?') ? kSoft : kPlain;
    // The mark comes last in the word and must go before the length is read: bb4:4! becomes bb4:4,
    // then bb4 and 4.
    if (loudness != kPlain) word.pop_back();
    if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
      length_ = line.Integer(word.substr(colon + 1));
      word.resize(colon);
    }
    if (length_ < 1) line.Fail(fmt::format("'{}' needs a length", word));
    if (word == "-") {
      for (Note& note : notes) {
        // Every note that ends at this step grows, so a tie holds a whole chord. After a rest none
        // does, and the tie is more silence.
        if (note.start + note.length == steps) note.length += length_;
      }
    } else if (word != "r") {
      std::istringstream chord(word);
      for (std::string name; std::getline(chord, name, '+');) {
        const int pitch = ParsePitch(line, name);
        notes.push_back({.start = steps, .length = length_, .pitch = pitch, .loudness = loudness});
      }
    }
    steps += length_;
  }

  int bars_ = 0;
  int length_ = 0;
};

class ScoreReader {
 public:
  void Read(const Statement& statement) {
    const std::string& keyword = statement.Word(0);
    if (keyword == "song") {
      ReadHead(statement);
    } else if (keyword == "instrument") {
      // The size before push_back is the new place. A name given twice passes to the later
      // instrument, while parts already read keep the earlier one.
      instruments_[statement.Word(1)] = score.instruments.size();
      score.instruments.push_back({.head = statement});
    } else if (keyword == "part") {
      parts_[statement.Word(1)] = score.parts.size();
      score.parts.push_back({statement, Named(instruments_, statement.Word(2), statement)});
    } else if (keyword == "section") {
      // Elements of a std::map stay where they are when others are added, so the pointer lasts.
      // Naming a section again continues it.
      section_ = &sections_[statement.Word(1)];
      // The model is looked up when the section is played, so it may be defined after this line.
      if (statement.line.Words().size() > 2) section_->model = statement.Word(3);
    } else if (keyword == "play") {
      const std::vector<std::string> names = statement.line.Words();
      for (std::size_t i = 1; i < names.size(); ++i) Play(StavesOf(names[i], statement), statement);
    } else if (section_ != nullptr) {
      // `section_` is never cleared, so from the first section on a line without a keyword is a
      // staff. An instrument's partials must come before that.
      const int part = Named(parts_, keyword, statement);
      section_->staves[part].Read(statement.line, score.parts[part], bar_steps_);
    } else if (!score.instruments.empty()) {
      score.instruments.back().body.push_back(statement);
    } else {
      statement.line.Fail("this belongs to no instrument and no section");
    }
  }

  Score score;

 private:
  /// By part.
  using Staves = std::map<int, Staff>;

  struct Section {
    std::string model;
    Staves staves;
  };

  template <typename Value>
  static Value Named(const std::map<std::string, Value>& known, const std::string& name,
                     const Statement& user) {
    if (!known.contains(name)) user.line.Fail(fmt::format("'{}' is not known", name));
    return known.at(name);
  }

  void ReadHead(const Statement& statement) {
    score.title = statement.Word(1);
    std::ranges::replace(score.title, '_', ' ');
    score.steps_per_minute = statement.Number("tempo", 32, 255) * statement.Number("beat", 1, 12);
    bar_steps_ = statement.Number("bar", 1, 64);
  }

  Staves StavesOf(const std::string& name, const Statement& user) const {
    Section section = Named(sections_, name, user);
    // merge takes only the parts that the section lacks, so its own staves win. Models can be
    // chained, and the stored section is untouched because this is a copy.
    if (!section.model.empty()) section.staves.merge(StavesOf(section.model, user));
    return section.staves;
  }

  void Play(const Staves& staves, const Statement& user) {
    int steps = 0;
    for (const auto& [part, staff] : staves) steps = std::max(steps, staff.steps);
    for (const auto& [part, staff] : staves) {
      const Statement& source = score.parts[part].source;
      // The longest staff sets the section's length, and the others must fit into it a whole
      // number of times: 8 steps go into 32 at offsets 0, 8, 16 and 24.
      if (steps % staff.steps != 0) user.line.Fail(source.Word(1) + " does not fill a section");
      for (int offset = 0; offset < steps; offset += staff.steps) {
        for (Note note : staff.notes) {
          note.part = part;
          note.start += score.steps + offset;
          // A plain note in a part with loudness=90 comes to 0.8 * 0.9 = 0.72.
          note.loudness *= source.Number("loudness", 1, 100, 100) / 100.0;
          score.notes.push_back(note);
        }
      }
    }
    score.steps += steps;
  }

  int bar_steps_ = 0;
  std::map<std::string, int> instruments_;
  std::map<std::string, int> parts_;
  std::map<std::string, Section> sections_;
  Section* section_ = nullptr;
};

}  // namespace

// Settings do not count as plain words, so Word(2) of a part line is its instrument wherever the
// settings stand. A setting given twice keeps its last value.
Statement::Statement(tools::Line source) : line(std::move(source)) {
  for (const std::string& word : line.Words()) {
    if (const std::size_t equals = word.find('='); equals != std::string::npos) {
      settings_[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      words_.push_back(word);
    }
  }
}

const std::string& Statement::Word(std::size_t number) const {
  if (number >= words_.size()) line.Fail("a word is missing");
  return words_[number];
}

int Statement::Number(const std::string& name, int least, int most,
                      std::optional<int> usual) const {
  // `usual` is not held to the range, so a caller can pass a value outside it to tell that the
  // setting is missing.
  if (usual && !settings_.contains(name)) return *usual;
  const int value = line.Integer(Setting(name));
  if (value < least || value > most) line.Fail(fmt::format("{} is {} to {}", name, least, most));
  return value;
}

int Statement::Pitch(const std::string& name) const { return ParsePitch(line, Setting(name)); }

const std::string& Statement::Setting(const std::string& name) const {
  if (!settings_.contains(name)) line.Fail(name + " is missing");
  return settings_.at(name);
}

Score ReadScore(const std::filesystem::path& path) {
  ScoreReader reader;
  for (const tools::Line& line : tools::ReadSource(path)) reader.Read(Statement(line));
  if (reader.score.notes.empty()) throw std::runtime_error(path.string() + " plays nothing");
  // Stable, so notes that start together stay in the order of their parts, and those of a chord as
  // written.
  std::ranges::stable_sort(reader.score.notes, {}, &Note::start);
  return reader.score;
}

}  // namespace music
