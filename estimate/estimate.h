#pragma once

// The Use Case Points estimate, with no window: the weights of both methods, the
// 21 factors, the FCA and FCT lines, and each panel's calculation step as the
// window performs it.
//
// A step writes every value as text into a result field and reads that text back
// for the next step, so what is shown is exactly what later steps compute with.
// The fields are reached through `Fields`: the window implements it over its
// result fields, and `Sheet` keeps the same 38 texts in memory for everything else.

#include "numbers/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace estimate {

// The result fields, by the window's names.
enum class Field : int {
    Edit1 = 1,
    Edit2,
    Edit3,
    Edit4, // actors' rows, TPNAA
    Edit5,
    Edit6,
    Edit7,
    Edit8, // use cases' rows, TPNAUC
    Edit9,
    Edit10,
    Edit11, // TPNAA and TPNAUC copied, PTNA
    Edit12,
    Edit13,
    Edit14,
    Edit15,
    Edit16,
    Edit17,
    Edit18,
    Edit19, // EFator F1..F8
    Edit20,
    Edit21,
    Edit22,
    Edit23,
    Edit24,
    Edit25,
    Edit26,
    Edit27,
    Edit28,
    Edit29,
    Edit30,
    Edit31,
    Edit32, // TFator T01..T13
    Edit33,
    Edit34, // Total EFator, FCA
    Edit35,
    Edit36, // Total TFator, FCT
    Edit37,
    Edit38, // PTUC, effort in hours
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

// Where the steps read and write their texts (UTF-8).
class Fields
{
public:
    virtual ~Fields() = default;
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, const std::string &text) = 0;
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
    bool operator==(const Sheet &other) const { return texts == other.texts; }

private:
    std::array<std::string, fieldCount> texts;
};

// A field's name as the window labels it ("TPNAA", "FCA", "Esforço (h)"; a factor's
// result by its code, "EFator F1"; a row by what it counts, "Atores de peso 2").
std::string fieldName(Field field);

// ---- sizes ----

inline constexpr std::int32_t maxCount = 1000;
inline constexpr std::int32_t maxRating = 5;

using Counts = std::array<std::int32_t, 3>;
using Weights = std::array<std::int32_t, 3>;

inline constexpr Weights actorWeights {1, 2, 3};
// What each actor row counts.
extern const std::array<const char *, 3> actorKinds;

enum class Method { Karner, Adaptado };
struct MethodInfo {
    Method method;
    const char *name; // as the window's choice reads
    Weights weights; // of the use case rows
};
inline constexpr std::array<MethodInfo, 2> methods {{
    {Method::Karner, "Karner", {1, 2, 3}},
    {Method::Adaptado, "Adaptado", {5, 10, 15}},
}};
constexpr const MethodInfo &methodInfo(Method method)
{
    return methods[std::size_t(method)];
}
// What each use case row counts.
extern const std::array<const char *, 3> useCaseKinds;

// ---- factors ----

// How a rating is weighted: in extended precision by 0.5 or 1.5, or as a whole
// number (taken as it is, doubled or negated in 32-bit arithmetic).
enum class Weight { Half, OneAndHalf, One, Double, Negated };
long double weighted(Weight weight, std::int32_t rating);
// The weight as a number (1.5, -1...).
long double weightValue(Weight weight);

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
    long double base;
    long double perPoint;
    Field total;
    Field factor;
};
inline constexpr FactorLine fcaLine {"FCA", "Total EFator", 1.4L, -0.03L, Field::Edit33, Field::Edit34};
inline constexpr FactorLine fctLine {"FCT", "Total TFator", 0.6L, 0.01L, Field::Edit35, Field::Edit36};

// The effort a use case point takes, in hours.
inline constexpr std::int32_t hoursPerPoint = 20;

// ---- the steps, as the window's panels perform them ----
// Each throws numbers::EConvertError at the first text that does not read back,
// leaving what it wrote before in place.

// Edit1..Edit4 from the actor counts, TPNAA copied to Edit9, then PTNA.
void calcularTPNAA(Fields &fields, const Counts &counts);
// Edit11 = Edit9 + Edit10.
void calcularPTNA(Fields &fields);
// Edit5..Edit8 from the use case counts and the row weights, TPNAUC copied to Edit10, then PTNA.
void calcularTPNAUC(Fields &fields, const Counts &counts, const Weights &weights);
// The eight EFator values, their total and FCA.
void calcularFCA(Fields &fields, const EnvironmentalRatings &ratings, char32_t separator);
// The thirteen TFator values, their total and FCT.
void calcularFCT(Fields &fields, const TechnicalRatings &ratings, char32_t separator);
// PTUC = PTNA x FCA x FCT from the texts shown, and the effort; a factor never
// computed is an empty text and fails before anything is written.
void calcularPTUC(Fields &fields, char32_t separator);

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
void calcularTudo(Fields &fields, const Inputs &inputs, char32_t separator);
Sheet calculated(const Inputs &inputs, char32_t separator);

} // namespace estimate
