// Locale texts: the language file's translations looked up by key, the current and the default
// locale, the locale codes on offer and the names of the languages.
//
// The language file is an XML document: a root element of any name whose "default" attribute
// names the default locale; "tag" children of the root, each naming a key in "name"; and "trans"
// children of a tag, each holding one translation as its content, for the locale in "lang" (the
// default locale when "lang" is empty) with an integer in "value". Keys and codes match exactly.
// Loading a file adds to what earlier loads gave; nothing is ever removed.
#pragma once

#include <string>
#include <vector>

// Reads the list of language names; runs once (the other functions start it when needed).
void StartLocale();

// Reads a language file: a file path or "incbin::" and an embedded name. False, with the message
// "blf file '<path>' not found" in error, when the path names no file (embedded names are not
// tested). A document that cannot be read or parsed (a file cut short, a document type, an
// embedded name that is not there) changes nothing and is false too, with the message
// "blf file '<path>' cannot be read: " and the parser's line and message.
bool LoadLocaleFile(const std::string& path, std::string* error = nullptr);

// Makes any code the current locale; texts missing in it come from the default locale.
void SetCurrentLocale(const std::string& code);

// The current and the default locale ("en" until a file or a call sets them).
std::string CurrentLocale();
std::string DefaultLocale();

// The text of the key in the locale (the current one for ""), else in the default locale, else
// "@" followed by the key. A translation that is empty is still the text.
std::string LocaleText(const std::string& key, const std::string& code = "");

// Every locale code that the loaded files name, and "en", once each, in ascending order.
std::vector<std::string> LocaleCodes();

// A language's own name (native != 0; its English name when it has none) or its English name,
// by its ISO 639 code; the code itself for a code that the list of languages lacks.
std::string LocaleLanguageName(const std::string& code, int native = 1);

// Forgets every loaded translation and code, as at the start of the run (tests).
void ResetLocale();
