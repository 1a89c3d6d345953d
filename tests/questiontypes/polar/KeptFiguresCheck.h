#pragma once

#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// A set that keeps what it drew across questions must make, for every seed,
// the question a new set makes. One set serves every row and seed twice,
// so that its kept figures come back across seeds and after the options
// changed; `configure` puts a row's options on a set.
template <typename SetType, typename Row, typename Configure>
void expectKeptSetMakesNewSetsQuestions(const std::vector<Row>& rows, Configure configure, uint32_t seeds)
{
    SetType kept;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t r = 0; r < rows.size(); ++r) {
            configure(kept, rows[r]);
            for (uint32_t seed = 1; seed <= seeds; ++seed) {
                SetType fresh;
                configure(fresh, rows[r]);
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> expected = fresh.generateQuestion();
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> actual = kept.generateQuestion();
                ASSERT_NE(expected, nullptr);
                ASSERT_NE(actual, nullptr);
                EXPECT_EQ(serializedBytes(*actual), serializedBytes(*expected))
                    << "row " << r << " seed " << seed << " pass " << pass;
            }
        }
    }
}
