/*
 * Gives the record tests a common fixture that starts in English, with row helpers and matchers
 * under short names.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/store/LocalizationInfo.h"
#include "engine/EngineTest.h"
#include "support/TableRows.h"

namespace Tavrin {

using test::AddRow;
using test::AddRows;
using test::AddText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Keeps the order of the views, so ElementsAre can check sorting; a null view must not be among
// them.
template <class Views>
std::vector<std::string> Names(const Views& views) {
    std::vector<std::string> names;
    for (const auto& view : views) names.push_back(view->name());
    return names;
}

// An empty table store, read in English.
class DataTest : public engine::EngineTest {
protected:
    // The language is set before each test, since a test may switch it.
    void SetUp() override {
        EngineTest::SetUp();
        LocalizationInfo::SetLanguage(eLocalLanguage::en);
    }
};

}  // namespace Tavrin
