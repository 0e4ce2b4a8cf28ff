// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts are written once, in the language of their source: Portuguese,
// but English for the command line's messages. A translator installed at start gives
// them in the user's language; with none, a text is its source.
//
// lupdate (scripts/translations.sh) collects every language::translate(context, "text")
// and every UCP_TRANSLATE_NOOP(context, "text"): both need literal strings.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the catalogue where a table writes it; where it is read,
// language::translate with the same context gives it in the user's language.
#define UCP_TRANSLATE_NOOP(context, text) text

namespace language {

// The program's two languages: Portuguese, the source of the window's, the report's
// and the core's texts, and English, the source of the command line's messages.
enum class Language { Portuguese, English };

// The text in the user's language, or nothing when the catalogue lacks it.
using Translator = std::string (*)(const char *context, const char *source);

// Once at start, before any thread reads a text; nullptr gives the sources back.
// `messagesApart`: the translator words a message (a refusal, a warning) unlike the
// output's own texts, and reads wordingMessages() to tell them apart.
void installTranslator(Translator translator, bool messagesApart = false);

// The command line under the C locale says its messages in English and keeps the
// Portuguese labels scripts read in its output: what is translated while a Messages
// lives on a thread is a message. Nests; another thread is not affected.
class Messages
{
public:
    explicit Messages(bool messages = true);
    ~Messages();
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;

private:
    bool before;
};
bool wordingMessages();
// Whether the installed translator words messages apart: a text shown both in a
// message and in the output is then worded twice.
bool messagesApart();

std::string translate(const char *context, const char *source);

// Changes whenever a translator is installed: a text translated once and kept
// (for what is written again on every row of a batch) is good while it holds.
unsigned generation();

// translate, kept for this thread until another translator is installed (the
// reference holds until then): for texts written again on every row of a batch.
const std::string &translateKept(const char *context, const char *source);

// The pattern with %1 to %9 replaced by the values, in one pass: a value's own
// "%1" stays as it is. A number with no value, and "%%", are left alone.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace language
