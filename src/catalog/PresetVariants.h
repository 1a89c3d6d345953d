#pragma once

#include "catalog/EditionRegistrations.h"
#include "core/CObject.h"

#include <new>

// A variant question type: its parent's generator, with the parent's options
// panel and builders, made as a class of its own whose factory presets some
// of the parent's options (a mode field, or several). Its record carries the
// parent's class name as base-class name, and stored files name the variant,
// so a set reopens as the variant it was made as. The record a variant
// saves is the parent's, read back over the presets, and its settings
// fingerprint is the parent's: a variant set and a parent set with equal
// options have equal fingerprints. The factory yields null when no memory
// could be had, as the archive expects of a failed creation.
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
        auto* variant = new (std::nothrow) Variant;                                               \
        if (!variant)                                                                             \
            return nullptr;                                                                       \
        preset(static_cast<Parent&>(*variant));                                                   \
        return variant;                                                                           \
    }                                                                                             \
    const CRuntimeClass Variant::classRecord(#Variant, #Parent, &Variant::createObject, kQuestionTypeSchema); \
    const CRuntimeClass* Variant::runtimeClass() const { return &classRecord; }
