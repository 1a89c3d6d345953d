#pragma once

#include "catalog/EditionRegistrations.h"
#include "core/CObject.h"

// A variant question type: its parent's generator, with the parent's options
// panel and builders, made as a class of its own whose factory presets some
// of the parent's options (a mode field, or several). Its record carries the
// parent's class name as base-class name, and stored files name the variant,
// so a set reopens as the variant it was made as.
//
// In a header beside the parent:   DECLARE_PRESET_VARIANT(MChildGenerator, MParentGenerator)
// In the variants' source file:    IMPLEMENT_PRESET_VARIANT(MChildGenerator, MParentGenerator, presetFunction)
// where presetFunction(MParentGenerator&) sets the options.
#define DECLARE_PRESET_VARIANT(Variant, Parent)                                                   \
    class Variant : public Parent                                                                 \
    {                                                                                             \
        DECLARE_RUNTIME_CLASS(Variant)                                                            \
    };

#define IMPLEMENT_PRESET_VARIANT(Variant, Parent, preset)                                         \
    CObject* Variant::createObject()                                                              \
    {                                                                                             \
        auto* variant = new Variant;                                                              \
        preset(static_cast<Parent&>(*variant));                                                   \
        return variant;                                                                           \
    }                                                                                             \
    const CRuntimeClass Variant::classRecord(#Variant, #Parent, &Variant::createObject, kQuestionTypeSchema); \
    const CRuntimeClass* Variant::runtimeClass() const { return &classRecord; }
