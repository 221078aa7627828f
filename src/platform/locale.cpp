/*
 * Keeps one table of translations for the whole run, keyed by tag name and then by locale code.
 * LoadLocaleFile fills it through AddTranslation, and LocaleText reads it, falling back from the
 * wanted locale to the default locale and then to "@" and the key. The list of language names is
 * parsed once, from an embedded XML document, the first time Languages is called. StartLocale and
 * LoadLocaleFile both make that first call. All other state sits in one function-local static,
 * which ResetLocale replaces whole.
 */
#include "platform/locale.h"

#include <libxml/tree.h>

#include <map>
#include <set>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/xml_internal.h"

namespace {

#include "platform/languages_xml.inc"

// One translation: its text and the integer from its "value" attribute, 0 when that attribute is
// missing or empty.
struct Translation {
  std::string text;
  int value = 0;
};

// Names from the embedded list; native may be empty, and then LocaleLanguageName gives the English
// name.
struct LanguageName {
  std::string english;
  std::string native;
};

// table[key][code] holds the translations; codes starts with "en", so "en" stays listed even when
// no file names it.
struct LocaleState {
  std::map<std::string, std::map<std::string, Translation>> table;
  std::set<std::string> codes{"en"};
  std::string default_locale = "en";
  std::string current_locale = "en";
};

LocaleState& State() {
  static LocaleState state;
  return state;
}

// Gives "" both for a missing and for an empty attribute, so callers treat the two alike; libxml's
// string is copied and then freed.
std::string Property(xmlNodePtr node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return "";
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

// xmlNodeGetContent joins the text of the node and of all its descendants.
std::string Content(xmlNodePtr node) {
  xmlChar* value = xmlNodeGetContent(node);
  if (!value) return "";
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

// Text, comment and other non-element nodes never match; the name comparison is exact and
// case-sensitive.
bool IsElement(xmlNodePtr node, const char* name) {
  return node->type == XML_ELEMENT_NODE &&
         std::string(reinterpret_cast<const char*>(node->name)) == name;
}

// Built once; when the embedded document cannot be read the map stays empty, and every code then
// names itself. A repeated "iso" keeps the last entry.
const std::map<std::string, LanguageName>& Languages() {
  static const std::map<std::string, LanguageName> names = [] {
    std::map<std::string, LanguageName> list;
    IncbinAdd("languages.xml", kLanguagesXml, static_cast<int32_t>(sizeof(kLanguagesXml)));
    xmlDocPtr doc = ReadXmlDocument("incbin::languages.xml");
    if (!doc) return list;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (root && IsElement(root, "languages")) {
      for (xmlNodePtr node = root->children; node; node = node->next)
        if (IsElement(node, "lang"))
          list[Property(node, "iso")] = {Property(node, "language"), Property(node, "native")};
    }
    xmlFreeDoc(doc);
    return list;
  }();
  return names;
}

// An empty code stores the text under the default locale as it stands at this call, which is why
// LoadLocaleFile applies the root's "default" before reading any tag. Only non-empty codes join
// the list of codes. A later translation for the same key and locale overwrites the earlier one.
void AddTranslation(const std::string& key, const std::string& text, const std::string& code,
                    const std::string& value) {
  LocaleState& s = State();
  const std::string& target = code.empty() ? s.default_locale : code;
  s.table[key][target] = {text, value.empty() ? 0 : StringToInt(value)};
  if (!code.empty()) s.codes.insert(code);
}

}  // namespace

void StartLocale() {
  Languages();
}

bool LoadLocaleFile(const std::string& path, std::string* error) {
  StartLocale();
  // Embedded paths skip the file test; for any other path, a FileType result other than 1 counts
  // as not found.
  if (!IsIncbinPath(path) && FileType(path) != 1) {
    if (error) *error = "blf file '" + path + "' not found";
    return false;
  }
  std::string why;
  xmlDocPtr doc = ReadXmlDocument(path, &why);
  if (!doc) {
    // A file cut short would show every text as its key: it counts as missing.
    if (error) *error = "blf file '" + path + "' cannot be read: " + why;
    return false;
  }
  LocaleState& s = State();
  // A document without a root element still returns true and changes nothing.
  if (xmlNodePtr root = xmlDocGetRootElement(doc)) {
    std::string default_code = Property(root, "default");
    // A "default" attribute also resets the current locale, replacing any earlier SetCurrentLocale
    // choice.
    if (!default_code.empty()) {
      s.default_locale = default_code;
      s.current_locale = default_code;
    }
    for (xmlNodePtr tag = root->children; tag; tag = tag->next) {
      if (!IsElement(tag, "tag")) continue;
      std::string key = Property(tag, "name");
      for (xmlNodePtr trans = tag->children; trans; trans = trans->next)
        if (IsElement(trans, "trans"))
          AddTranslation(key, Content(trans), Property(trans, "lang"), Property(trans, "value"));
    }
  }
  xmlFreeDoc(doc);
  return true;
}

void SetCurrentLocale(const std::string& code) {
  State().current_locale = code;
}

std::string CurrentLocale() {
  return State().current_locale;
}

std::string DefaultLocale() {
  return State().default_locale;
}

// Example: key "hi" has "en" and "de", the current locale is "fr" and the default is "en". "fr" is
// missing and is not the default, so the "en" text is returned.
std::string LocaleText(const std::string& key, const std::string& code) {
  const LocaleState& s = State();
  auto entry = s.table.find(key);
  if (entry == s.table.end()) return "@" + key;
  const std::string& wanted = code.empty() ? s.current_locale : code;
  auto found = entry->second.find(wanted);
  if (found != entry->second.end()) return found->second.text;
  // The wanted locale was already the default, so a second lookup cannot succeed.
  if (wanted == s.default_locale) return "@" + key;
  found = entry->second.find(s.default_locale);
  if (found != entry->second.end()) return found->second.text;
  return "@" + key;
}

std::vector<std::string> LocaleCodes() {
  const std::set<std::string>& codes = State().codes;
  return std::vector<std::string>(codes.begin(), codes.end());
}

std::string LocaleLanguageName(const std::string& code, int native) {
  const auto& names = Languages();
  auto it = names.find(code);
  if (it == names.end()) return code;
  if (native != 0 && !it->second.native.empty()) return it->second.native;
  return it->second.english;
}

// Restores the table, the codes ({"en"}) and both locales; the parsed language names are kept.
void ResetLocale() {
  State() = LocaleState{};
}
