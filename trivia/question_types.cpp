/*
 * Holds a constant table of question wordings and hands it out as a span. Each row joins a
 * category, one or two lines of text with placeholders, and the field that is the answer. A
 * question takes one row and one award record: the placeholders stand for fields of the record,
 * and the answer field names the one that is asked for. Every category has at least one row for
 * each of year, title and person.
 */
#include "trivia/question_types.h"

namespace trivia {
namespace {

using enum Category;
using enum Field;

// A row's text never holds the placeholder of its own answer, or the question would give it away:
// the fourth row shows {Y} and {T} and asks for the person. {V} stands only in the two vocal
// categories. Rows of one category must stay together, so a new one belongs inside its group. An
// empty second line means that the first is a whole question. The bare names come from both enums,
// so no category may share a name with a field.
constexpr QuestionType kTypes[] = {
    {Record, "Who recorded the Record of the Year in {Y}?", "", Person},
    {Record, "What was the Record of the Year in {Y}?", "", Title},
    {Record, "What year was {T}", "Record of the Year?", Year},
    {Record, "Who won Record of the Year in {Y} for", "{T}?", Person},
    {Record, "What record won {P}", "Record of the Year in {Y}?", Title},

    {Album, "Who recorded the Album of the Year in {Y}?", "", Person},
    {Album, "What was the Album of the Year in {Y}?", "", Title},
    {Album, "What year was {T}", "Album of the Year?", Year},
    {Album, "Who won Album of the Year in {Y} for", "{T}?", Person},
    {Album, "What album won {P}", "Album of the Year in {Y}?", Title},

    {Song, "Who composed the Song of the Year in {Y}?", "({T})", Person},
    {Song, "What was the Song of the Year in {Y}?", "", Title},
    {Song, "What year was {T}", "Song of the Year?", Year},
    {Song, "Who won Song of the Year in {Y} for composing", "{T}?", Person},
    {Song, "What song won {P}", "Song of the Year in {Y}?", Title},

    {MaleVocal, "Who won {V}", "in {Y}?", Person},
    {MaleVocal, "What song/album did {P} sing to win", "{V}?", Title},
    {MaleVocal, "Who sang {T} in {Y} to win", "{V}?", Person},
    {MaleVocal, "What year did {P} sing {T}", "to win {V}?", Year},

    {FemaleVocal, "Who won {V}", "in {Y}?", Person},
    {FemaleVocal, "What song/album did {P} sing to win", "{V}?", Title},
    {FemaleVocal, "Who sang {T} in {Y} to win", "{V}?", Person},
    {FemaleVocal, "What year did {P} sing {T}", "to win {V}?", Year},

    {Video, "Who won MTV's Best Video in {Y}?", "", Person},
    {Video, "What was MTV's Best Video in {Y}?", "", Title},
    {Video, "What year was {T}", "MTV's Best Video?", Year},
    {Video, "Who won MTV's Best Video in {Y} for", "{T}?", Person},
    {Video, "What video won {P}", "MTV's Best Video in {Y}?", Title},

    {MaleVideo, "Who recorded MTV's Best Male Video in {Y}?", "", Person},
    {MaleVideo, "What video was MTV's Best Male Video in {Y}?", "", Title},
    {MaleVideo, "What year was {T}", "MTV's Best Male Video?", Year},
    {MaleVideo, "Who won MTV's Best Male Video in {Y} for", "{T}?", Person},
    {MaleVideo, "What video won {P}", "MTV's Best Male Video in {Y}?", Title},

    {FemaleVideo, "Who won MTV's Best Female Video in {Y}?", "({T})", Person},
    {FemaleVideo, "What was MTV's Best Female Video in {Y}?", "", Title},
    {FemaleVideo, "What year was {T}", "MTV's Best Female Video?", Year},
    {FemaleVideo, "Who won MTV's Best Female Video in {Y} for recording", "{T}?", Person},
    {FemaleVideo, "What video won {P}", "MTV's Best Female Video in {Y}?", Title},

    {GroupVideo, "Who won MTV's Best Group Video in {Y}?", "({T})", Person},
    {GroupVideo, "What was MTV's Best Group Video in {Y}?", "", Title},
    {GroupVideo, "What year was {T}", "MTV's Best Group Video?", Year},
    {GroupVideo, "Who won MTV's Best Group Video in {Y} for recording", "{T}?", Person},
    {GroupVideo, "What video won {P}", "MTV's Best Group Video in {Y}?", Title},

    {NewVideo, "Who won MTV's Best New Artist in a Video in {Y}?", "({T})", Person},
    {NewVideo, "What was MTV's Best New Artist in a Video in {Y}?", "", Title},
    {NewVideo, "What year was {T}", "MTV's Best New Artist in a Video?", Year},
    {NewVideo, "Who won MTV's Best New Artist in a Video in {Y} for recording", "{T}?", Person},
    {NewVideo, "What video won {P}", "MTV's Best New Artist in a Video in {Y}?", Title},
};

}  // namespace

// The span points into the constant table, so it and the texts stay valid for the whole program.
std::span<const QuestionType> QuestionTypes() { return kTypes; }

}  // namespace trivia
