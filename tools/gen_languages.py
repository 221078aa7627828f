#!/usr/bin/python3
"""Writes src/platform/languages_xml.inc: the list of language names that the locale texts carry
as the embedded file "languages.xml". The document is UTF-16, big-endian, with a byte-order mark:
a root "languages" with one "lang" element per language (attributes "iso", "language" for the
English name and "native" for the language's own name, empty where none is given).
"""
import os
from xml.sax.saxutils import quoteattr

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "src", "platform", "languages_xml.inc")

# ISO 639-1 codes, then a few three-letter codes of ISO 639-2/3.
LANGUAGES = [
    ("aa", "Afar", "Afaraf"), ("ab", "Abkhazian", "Аҧсуа"), ("ae", "Avestan", ""),
    ("af", "Afrikaans", "Afrikaans"), ("ak", "Akan", "Akan"), ("am", "Amharic", "አማርኛ"),
    ("an", "Aragonese", "Aragonés"), ("ar", "Arabic", "العربية"), ("as", "Assamese", "অসমীয়া"),
    ("av", "Avaric", ""), ("ay", "Aymara", "Aymar aru"), ("az", "Azerbaijani", "Azərbaycan"),
    ("ba", "Bashkir", "Башҡорт"), ("be", "Belarusian", "Беларуская"),
    ("bg", "Bulgarian", "Български"), ("bi", "Bislama", "Bislama"), ("bm", "Bambara", "Bamanankan"),
    ("bn", "Bengali", "বাংলা"), ("bo", "Tibetan", "བོད་ཡིག"), ("br", "Breton", "Brezhoneg"),
    ("bs", "Bosnian", "Bosanski"), ("ca", "Catalan", "Català"), ("ce", "Chechen", "Нохчийн"),
    ("ch", "Chamorro", "Chamoru"), ("co", "Corsican", "Corsu"), ("cr", "Cree", ""),
    ("cs", "Czech", "Čeština"), ("cu", "Church Slavic", ""), ("cv", "Chuvash", "Чӑвашла"),
    ("cy", "Welsh", "Cymraeg"), ("da", "Danish", "Dansk"), ("de", "German", "Deutsch"),
    ("dv", "Divehi", "ދިވެހި"), ("dz", "Dzongkha", "རྫོང་ཁ"), ("ee", "Ewe", "Eʋegbe"),
    ("el", "Greek", "Ελληνικά"), ("en", "English", "English"), ("eo", "Esperanto", "Esperanto"),
    ("es", "Spanish", "Español"), ("et", "Estonian", "Eesti"), ("eu", "Basque", "Euskara"),
    ("fa", "Persian", "فارسی"), ("ff", "Fulah", "Fulfulde"), ("fi", "Finnish", "Suomi"),
    ("fj", "Fijian", "Vosa Vakaviti"), ("fo", "Faroese", "Føroyskt"),
    ("fr", "French", "Français"), ("fy", "Western Frisian", "Frysk"), ("ga", "Irish", "Gaeilge"),
    ("gd", "Scottish Gaelic", "Gàidhlig"), ("gl", "Galician", "Galego"),
    ("gn", "Guarani", "Avañe'ẽ"), ("gu", "Gujarati", "ગુજરાતી"), ("gv", "Manx", "Gaelg"),
    ("ha", "Hausa", "Hausa"), ("he", "Hebrew", "עברית"), ("hi", "Hindi", "हिन्दी"),
    ("ho", "Hiri Motu", ""), ("hr", "Croatian", "Hrvatski"), ("ht", "Haitian", "Kreyòl ayisyen"),
    ("hu", "Hungarian", "Magyar"), ("hy", "Armenian", "Հայերեն"), ("hz", "Herero", ""),
    ("ia", "Interlingua", "Interlingua"), ("id", "Indonesian", "Bahasa Indonesia"),
    ("ie", "Interlingue", "Interlingue"), ("ig", "Igbo", "Igbo"), ("ii", "Sichuan Yi", ""),
    ("ik", "Inupiaq", ""), ("io", "Ido", "Ido"), ("is", "Icelandic", "Íslenska"),
    ("it", "Italian", "Italiano"), ("iu", "Inuktitut", "ᐃᓄᒃᑎᑐᑦ"), ("ja", "Japanese", "日本語"),
    ("jv", "Javanese", "Basa Jawa"), ("ka", "Georgian", "ქართული"), ("kg", "Kongo", ""),
    ("ki", "Kikuyu", "Gĩkũyũ"), ("kj", "Kuanyama", ""), ("kk", "Kazakh", "Қазақ тілі"),
    ("kl", "Kalaallisut", "Kalaallisut"), ("km", "Khmer", "ខ្មែរ"), ("kn", "Kannada", "ಕನ್ನಡ"),
    ("ko", "Korean", "한국어"), ("kr", "Kanuri", ""), ("ks", "Kashmiri", ""),
    ("ku", "Kurdish", "Kurdî"), ("kv", "Komi", ""), ("kw", "Cornish", "Kernewek"),
    ("ky", "Kyrgyz", "Кыргызча"), ("la", "Latin", "Latina"),
    ("lb", "Luxembourgish", "Lëtzebuergesch"), ("lg", "Ganda", "Luganda"),
    ("li", "Limburgish", "Limburgs"), ("ln", "Lingala", "Lingála"), ("lo", "Lao", "ລາວ"),
    ("lt", "Lithuanian", "Lietuvių"), ("lu", "Luba-Katanga", ""), ("lv", "Latvian", "Latviešu"),
    ("mg", "Malagasy", "Malagasy"), ("mh", "Marshallese", ""), ("mi", "Maori", "Māori"),
    ("mk", "Macedonian", "Македонски"), ("ml", "Malayalam", "മലയാളം"),
    ("mn", "Mongolian", "Монгол"), ("mr", "Marathi", "मराठी"), ("ms", "Malay", "Bahasa Melayu"),
    ("mt", "Maltese", "Malti"), ("my", "Burmese", "မြန်မာ"), ("na", "Nauru", ""),
    ("nb", "Norwegian Bokmål", "Norsk bokmål"), ("nd", "North Ndebele", "isiNdebele"),
    ("ne", "Nepali", "नेपाली"), ("ng", "Ndonga", ""), ("nl", "Dutch", "Nederlands"),
    ("nn", "Norwegian Nynorsk", "Norsk nynorsk"), ("no", "Norwegian", "Norsk"),
    ("nr", "South Ndebele", ""), ("nv", "Navajo", "Diné bizaad"), ("ny", "Chichewa", "Chichewa"),
    ("oc", "Occitan", "Occitan"), ("oj", "Ojibwa", ""), ("om", "Oromo", "Afaan Oromoo"),
    ("or", "Oriya", "ଓଡ଼ିଆ"), ("os", "Ossetian", "Ирон"), ("pa", "Punjabi", "ਪੰਜਾਬੀ"),
    ("pi", "Pali", ""), ("pl", "Polish", "Polski"), ("ps", "Pashto", "پښتو"),
    ("pt", "Portuguese", "Português"), ("qu", "Quechua", "Runa Simi"),
    ("rm", "Romansh", "Rumantsch"), ("rn", "Rundi", "Ikirundi"), ("ro", "Romanian", "Română"),
    ("ru", "Russian", "Русский"), ("rw", "Kinyarwanda", "Ikinyarwanda"),
    ("sa", "Sanskrit", "संस्कृतम्"), ("sc", "Sardinian", "Sardu"), ("sd", "Sindhi", "سنڌي"),
    ("se", "Northern Sami", "Davvisámegiella"), ("sg", "Sango", "Sängö"),
    ("si", "Sinhala", "සිංහල"), ("sk", "Slovak", "Slovenčina"), ("sl", "Slovenian", "Slovenščina"),
    ("sm", "Samoan", "Gagana Samoa"), ("sn", "Shona", "chiShona"), ("so", "Somali", "Soomaali"),
    ("sq", "Albanian", "Shqip"), ("sr", "Serbian", "Српски"), ("ss", "Swati", "SiSwati"),
    ("st", "Southern Sotho", "Sesotho"), ("su", "Sundanese", "Basa Sunda"),
    ("sv", "Swedish", "Svenska"), ("sw", "Swahili", "Kiswahili"), ("ta", "Tamil", "தமிழ்"),
    ("te", "Telugu", "తెలుగు"), ("tg", "Tajik", "Тоҷикӣ"), ("th", "Thai", "ไทย"),
    ("ti", "Tigrinya", "ትግርኛ"), ("tk", "Turkmen", "Türkmençe"), ("tl", "Tagalog", "Tagalog"),
    ("tn", "Tswana", "Setswana"), ("to", "Tongan", "Lea faka-Tonga"), ("tr", "Turkish", "Türkçe"),
    ("ts", "Tsonga", "Xitsonga"), ("tt", "Tatar", "Татарча"), ("tw", "Twi", "Twi"),
    ("ty", "Tahitian", "Reo Tahiti"), ("ug", "Uyghur", "ئۇيغۇرچە"),
    ("uk", "Ukrainian", "Українська"), ("ur", "Urdu", "اردو"), ("uz", "Uzbek", "Oʻzbekcha"),
    ("ve", "Venda", "Tshivenḓa"), ("vi", "Vietnamese", "Tiếng Việt"), ("vo", "Volapük", "Volapük"),
    ("wa", "Walloon", "Walon"), ("wo", "Wolof", "Wolof"), ("xh", "Xhosa", "isiXhosa"),
    ("yi", "Yiddish", "ייִדיש"), ("yo", "Yoruba", "Yorùbá"), ("za", "Zhuang", ""),
    ("zh", "Chinese", "中文"), ("zu", "Zulu", "isiZulu"),
    ("ast", "Asturian", "Asturianu"), ("ckb", "Central Kurdish", "کوردی"),
    ("fil", "Filipino", "Filipino"), ("haw", "Hawaiian", "ʻŌlelo Hawaiʻi"),
    ("sco", "Scots", "Scots"), ("yue", "Cantonese", "粵語"), ("chr", "Cherokee", ""),
]


def main():
    codes = [c for c, _, _ in LANGUAGES]
    assert len(codes) == len(set(codes)), "a code is listed twice"
    lines = ['<?xml version="1.0" encoding="UTF-16"?>', "<languages>"]
    for iso, english, native in LANGUAGES:
        lines.append("  <lang iso=%s language=%s native=%s/>"
                     % (quoteattr(iso), quoteattr(english), quoteattr(native)))
    lines.append("</languages>")
    data = b"\xfe\xff" + ("\n".join(lines) + "\n").encode("utf-16-be")
    out = ["// Generated by tools/gen_languages.py. Do not edit.",
           "// %d languages; the document is UTF-16, big-endian, with a byte-order mark." % len(codes),
           "constexpr unsigned char kLanguagesXml[] = {"]
    for i in range(0, len(data), 16):
        out.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
    out.append("};")
    with open(OUT, "w", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")
    print("wrote %s: %d languages, %d bytes" % (OUT, len(codes), len(data)))


if __name__ == "__main__":
    main()
