#pragma once

#include <string>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/EngineTest.h"
#include "engine/platform/Folders.h"
#include "engine/resources/Resources.h"

namespace engine {

// An engine with a content root of its own, for the test to write files into.
class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::AddRoot(root_.Path());
    }

    void WriteContent(std::string_view path, std::string_view bytes) const {
        ASSERT_TRUE(base::WriteFileAtomic(base::JoinPath(root_.Path(), path), bytes));
    }

    // An instance of the template in the text.
    static Ref<SceneObject> Spawn(std::string_view json) {
        Resources::AddTemplate("Spawned", base::Json::Parse(json));
        return Instantiate(Resources::LoadTemplate("Spawned"));
    }

private:
    TemporaryFolder root_;
};

}  // namespace engine
