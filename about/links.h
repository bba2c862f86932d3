#pragma once

#include "version.h"

#include <QtGlobal>

// The program's addresses and the About box's own lines, in one place.
namespace links {

inline constexpr const char* kApplicationPage = "https://velmora.example/";
inline constexpr const char* kDonationPage = "https://velmora.example/donate";
inline constexpr const char* kContactAddress = "mailto:" VELMORA_CONTACT_MAIL;

inline constexpr const char* kAuthorLine = QT_TRANSLATE_NOOP("Velmora", "by Velmora's authors");
inline constexpr const char* kContactLine = "(" VELMORA_CONTACT_MAIL ")";
inline constexpr const char* kCopyrightLine = QT_TRANSLATE_NOOP("Velmora", "Copyright (C) 2026");
//: The About box's credit for the public holidays the program comes with: keep the names of the
//: data sets and the licence as they are
inline constexpr const char* kHolidayDataLine = QT_TRANSLATE_NOOP("Velmora",
    "Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.");

} // namespace links
