// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Use Case Points estimate, with no window: the weights of both methods, the
// 21 factors, the FCA and FCT lines, and each panel's calculation step as the
// window performs it.
//
// A step writes every value as text into a result field and reads that text back
// for the next step, so what is shown is exactly what later steps compute with.
// The fields are reached through `Fields`: the window implements it over its
// result fields, and `Sheet` keeps the same 38 texts in memory for everything else.

#include "language/language.h"
#include "numbers/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace estimate {

// A text of the core's tables, written in Portuguese and marked with
// UCP_TRANSLATE_NOOP("estimate", ...), in the user's language. The tables keep
// the source, which files and keys may rely on; read it through this to show it.
std::string translated(const char *text);

// The 38 result fields, in the window's order. Each is known outside the code by
// its key (keyOf): the window's object name for the field and its key in an
// estimate file, "Edit1" to "Edit38", in this order.
enum class Field : int {
    ActorsRow1 = 1, // an actor row's count times its weight
    ActorsRow2,
    ActorsRow3,
    Tpnaa,
    UseCasesRow1, // a use case row's count times its weight
    UseCasesRow2,
    UseCasesRow3,
    Tpnauc,
    PtnaTpnaa, // the PTNA panel's copies of TPNAA and TPNAUC, and their sum
    PtnaTpnauc,
    Ptna,
    EnvironmentalF1, // EFator of F1..F8
    EnvironmentalF2,
    EnvironmentalF3,
    EnvironmentalF4,
    EnvironmentalF5,
    EnvironmentalF6,
    EnvironmentalF7,
    EnvironmentalF8,
    TechnicalT01, // TFator of T01..T13
    TechnicalT02,
    TechnicalT03,
    TechnicalT04,
    TechnicalT05,
    TechnicalT06,
    TechnicalT07,
    TechnicalT08,
    TechnicalT09,
    TechnicalT10,
    TechnicalT11,
    TechnicalT12,
    TechnicalT13,
    TotalEnvironmental,
    Fca,
    TotalTechnical,
    Fct,
    Ptuc,
    Effort, // in hours
};
inline constexpr int fieldCount = 38;
constexpr Field fieldAt(int number)
{
    return Field(number);
} // 1..38
constexpr int numberOf(Field field)
{
    return int(field);
}
// "Edit1".."Edit38".
std::string keyOf(Field field);

// Where the steps read and write their texts (UTF-8).
class Fields
{
public:
    virtual ~Fields() = default;
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, const std::string &text) = 0;
    // The same from characters, as the steps make a number's text: where the
    // fields keep std::strings, copied in without one in between.
    virtual void setChars(Field field, std::string_view text) { setText(field, std::string(text)); }
    // The text itself, where the fields keep it as a std::string, so that a step
    // reads it without a copy; null where they do not (text() then gives it).
    virtual const std::string *held(Field field) const
    {
        (void)field;
        return nullptr;
    }
};

// What a field shows before anything is computed: "0" in the PTNA panel (so that
// PTNA can be computed before both weights exist), empty elsewhere.
std::string_view initialText(Field field);

// The 38 texts in memory, starting as the window starts.
class Sheet final : public Fields
{
public:
    Sheet();
    std::string text(Field field) const override { return texts[std::size_t(numberOf(field) - 1)]; }
    // The same text without a copy, to write it out.
    const std::string &shown(Field field) const { return texts[std::size_t(numberOf(field) - 1)]; }
    void setText(Field field, const std::string &text) override { texts[std::size_t(numberOf(field) - 1)] = text; }
    void setChars(Field field, std::string_view text) override { texts[std::size_t(numberOf(field) - 1)] = text; }
    const std::string *held(Field field) const override { return &shown(field); }
    bool operator==(const Sheet &other) const { return texts == other.texts; }

private:
    std::array<std::string, fieldCount> texts;
};

// A field's name as the window labels it ("TPNAA", "FCA", "Esforço (h)"; a factor's
// result by its code, "EFator F1"; a row by what it counts, "Atores de peso 2"),
// in the user's language; sourceFieldName is always the Portuguese, for outputs
// that programs read.
std::string fieldName(Field field);
std::string sourceFieldName(Field field);

// ---- sizes ----

inline constexpr std::int32_t maxCount = 1000;
inline constexpr std::int32_t maxRating = 5;

using Counts = std::array<std::int32_t, 3>;
using Weights = std::array<std::int32_t, 3>;

inline constexpr Weights actorWeights {1, 2, 3};
// What each actor row counts (translated() to show it).
extern const std::array<const char *, 3> actorKinds;

enum class Method { Karner, Adaptado };
struct MethodInfo {
    Method method;
    const char *name; // as the window's choice reads (translated() to show it), and as outputs name it
    Weights weights; // of the use case rows
    const char *origin; // where its weights come from, after them in a sentence
};
// The names are the original program's, and they mislead: its "Karner" weighs use
// cases 1, 2 and 3, while "Adaptado" takes the 5, 10 and 15 Karner published.
inline constexpr std::array<MethodInfo, 2> methods {{
    {Method::Karner,
     UCP_TRANSLATE_NOOP("estimate", "Karner"),
     {1, 2, 3},
     UCP_TRANSLATE_NOOP("estimate", "como fazia o programa original")},
    {Method::Adaptado,
     UCP_TRANSLATE_NOOP("estimate", "Adaptado"),
     {5, 10, 15},
     UCP_TRANSLATE_NOOP("estimate", "os pesos do método publicado")},
}};
constexpr const MethodInfo &methodInfo(Method method)
{
    return methods[std::size_t(method)];
}
// What each use case row counts (translated() to show it).
extern const std::array<const char *, 3> useCaseKinds;
// The two methods side by side, in plain words, for the help.
std::string methodsCompared();

// ---- factors ----

// How a rating is weighted: in extended precision by 0.5 or 1.5, or as a whole
// number (taken as it is, doubled or negated in 32-bit arithmetic).
enum class Weight { Half, OneAndHalf, One, Double, Negated };
long double weighted(Weight weight, std::int32_t rating);
// The weight as a number (1.5, -1...).
long double weightValue(Weight weight);

// Its texts are the Portuguese sources: show them through translated().
struct Factor {
    const char *label; // "F1 - Familiaridade com o Processo Iterativo Unificado"
    Weight weight;
    const char *measures; // what it measures
    const char *atZero; // what a rating of 0 means
    const char *atFive; // and of 5
    Field result;
};
std::string_view codeOf(const Factor &factor); // "F1", "T01"

using EnvironmentalRatings = std::array<std::int32_t, 8>;
using TechnicalRatings = std::array<std::int32_t, 13>;
extern const std::array<Factor, 8> environmentalFactors;
extern const std::array<Factor, 13> technicalFactors;

// A factor = base + perPoint x the weighted total of its ratings.
struct FactorLine {
    const char *name; // "FCA"
    const char *totalName; // "Total EFator"
    const char *partName; // "EFator": one factor's weighted rating, a part of the total
    long double base;
    long double perPoint;
    Field total;
    Field factor;
};
inline constexpr FactorLine fcaLine {UCP_TRANSLATE_NOOP("estimate", "FCA"),
                                     UCP_TRANSLATE_NOOP("estimate", "Total EFator"),
                                     UCP_TRANSLATE_NOOP("estimate", "EFator"),
                                     1.4L,
                                     -0.03L,
                                     Field::TotalEnvironmental,
                                     Field::Fca};
inline constexpr FactorLine fctLine {UCP_TRANSLATE_NOOP("estimate", "FCT"),
                                     UCP_TRANSLATE_NOOP("estimate", "Total TFator"),
                                     UCP_TRANSLATE_NOOP("estimate", "TFator"),
                                     0.6L,
                                     0.01L,
                                     Field::TotalTechnical,
                                     Field::Fct};

// The effort a use case point takes, in hours.
inline constexpr std::int32_t hoursPerPoint = 20;

// ---- the steps, as the window's panels perform them ----
// Each throws numbers::EConvertError at the first text that does not read back,
// leaving what it wrote before in place.

// The actor rows and TPNAA from the counts, TPNAA copied into the PTNA panel, then PTNA.
void calculateTpnaa(Fields &fields, const Counts &counts);
// PTNA = the PTNA panel's copies of TPNAA + TPNAUC.
void calculatePtna(Fields &fields);
// The use case rows and TPNAUC from the counts and the row weights, TPNAUC copied
// into the PTNA panel, then PTNA.
void calculateTpnauc(Fields &fields, const Counts &counts, const Weights &weights);
// The eight EFator values, their total and FCA.
void calculateFca(Fields &fields, const EnvironmentalRatings &ratings, char32_t separator);
// The thirteen TFator values, their total and FCT.
void calculateFct(Fields &fields, const TechnicalRatings &ratings, char32_t separator);
// PTUC = PTNA x FCA x FCT from the texts shown, and the effort; a factor never
// computed is an empty text and fails before anything is written.
void calculatePtuc(Fields &fields, char32_t separator);

// Everything the window's inputs hold.
struct Inputs {
    Method method = Method::Karner;
    Counts actors {};
    Counts useCases {};
    EnvironmentalRatings environmental {};
    TechnicalRatings technical {};
    bool operator==(const Inputs &) const = default;
};

// Every "Calcular" pressed in order: actors, use cases, FCA, FCT, PTUC. The result
// does not depend on what the fields showed before.
void calculateAll(Fields &fields, const Inputs &inputs, char32_t separator);
Sheet calculated(const Inputs &inputs, char32_t separator);

} // namespace estimate
