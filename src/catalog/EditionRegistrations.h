#pragma once

#include "core/CString.h"

#include <QStringList>

#include <span>

class CRuntimeClass;

// The question types this edition registers: every class a catalogue list
// or a stored assignment may name, with the base-class name and schema its
// record carries. A type's own source file registers its record when the
// type is built; until then the class is listed here and reported as not
// available (findRuntimeClass yields null).
//
// Class names are kept exactly as stored files carry them, misspellings
// included.
enum class MRegistrationKind {
    TopLevel, // its own options panel and form hooks; base "CObject" (one exception)
    Variant,  // presets of its parent's options; base = the parent's class name
    Custom,   // questions the user writes; no form hooks
};

struct MRegistrationRow
{
    const char* className;
    const char* baseClassName;
    MRegistrationKind kind;
};

inline constexpr int kQuestionTypeSchema = 1;
inline constexpr int kEditionRegistrationCount = 169;
inline constexpr int kTopLevelTypeCount = 109;
inline constexpr int kVariantTypeCount = 59;
// The options panels of the top-level types and the "Problems" page of the
// preferences.
inline constexpr int kEditionFormHookCount = 110;

// Top-level types in registration order (the geometric-mean variant
// directly before its parent, whose file registers both), then the custom
// question, then the other variants in alphabetical order.
std::span<const MRegistrationRow> editionRegistrations();
// The row of the class; null for a class this edition does not register.
const MRegistrationRow* findEditionRegistration(const CString& className);

// The options-panel class of a top-level type: the generator's name with
// "Generator" replaced by "Options".
CString optionsClassName(const CString& generatorClassName);
// The classes whose form hooks the registrations set: every top-level
// type's options panel, then the preferences page "Problems".
QStringList editionFormHookOwners();

// Whether the class is registered in the running program.
bool isQuestionTypeAvailable(const CString& className);
// One line for each registered record of an edition class whose base-class
// name or schema differs from its row; empty when all agree.
QStringList registrationMismatches();
