/*
 * Looks texts up in one translation context; null or empty gives an empty QString.
 */
#include "program_text.h"

#include <QCoreApplication>

QString ProgramText(const char* text)
{
    return text && *text ? QCoreApplication::translate(kTextContext, text) : QString();
}

QString ProgramText(const std::string& text)
{
    return ProgramText(text.c_str());
}
