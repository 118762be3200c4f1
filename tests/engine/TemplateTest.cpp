/*
 * Adds templates as JSON text, loads them and checks the objects, asset lists or errors that come
 * out. Two small components declare through Describe what JSON may set on them, and their
 * references and handlers tie the nodes of one instance together. Templates are found by path, so
 * one can refer to another or include it.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

BASE_ENUM(Mood, calm, angry);

class Sign : public Component {
public:
    // The strings are the keys used in JSON, and a key not listed here, such as "txet", is an
    // error. A field that is left out keeps the member's initial value.
    void Describe(Fields& fields) override {
        fields("text", text);
        fields("mood", mood);
        fields("tint", tint);
        fields.Asset("icon", icon, "sprite");
        fields("onRead", onRead);
    }

    std::string text, icon = "pine";
    Mood mood = Mood::calm;
    Color tint;
    Handler onRead;
};
ENGINE_COMPONENT(Sign);

class Street : public Component {
public:
    void Describe(Fields& fields) override {
        // Has to end up set. Without a key in JSON it is filled by the child of the same name, as
        // in Town; with no such child either, loading reports an error.
        fields("corner", corner);
        fields("signs", signs);
        fields.Optional("next", next);
        // Lets a handler in JSON name this method; a name that no component lists is an error.
        fields.Method("Visit", this, &Street::Visit);
    }

    void Visit(int people) { visitors += people; }

    Ref<SceneObject> corner, next;
    std::vector<Ref<Sign>> signs;
    int visitors = 0;
};
ENGINE_COMPONENT(Street);

class TemplateTest : public EngineTest {
protected:
    static void Add(std::string path, std::string_view json) {
        Resources::AddTemplate(std::move(path), base::Json::Parse(json));
    }
};

TEST_F(TemplateTest, AnInstanceRefersToItsOwnNodes) {
    Add("Town", R"({"Street": {"signs": ["corner/shop"], "next": "@Field"}, "children": [{"name": "corner",
        "children": [{"name": "shop", "Sign": {"mood": "angry", "tint": "#ff0000", "onRead": "Visit"}}]}]})");
    // Added after Town, which refers to it, so the reference cannot be resolved before loading.
    Add("Field", "{}");
    const Ref<SceneObject> town = Instantiate(Resources::LoadTemplate("Town"));
    const Ref<Street> street = town->GetComponent<Street>();

    EXPECT_EQ(street->corner, town->Find("corner"));
    EXPECT_EQ(street->next, Resources::LoadTemplate("Field"));
    EXPECT_EQ(street->signs.at(0)->mood, Mood::angry);
    EXPECT_EQ(street->signs[0]->tint, (Color{1, 0, 0, 1}));
    // The sign sits two levels below the Street whose method it calls, and the call reaches the
    // instance.
    street->signs[0]->onRead(3);
    EXPECT_EQ(street->visitors, 3);
    EXPECT_THAT(Scene::Get().Roots(), ElementsAre(town.Get()));
}

TEST_F(TemplateTest, IncludesTakeParametersRepeatsAndOverrides) {
    Add("Post", R"({"params": {"words": "none"}, "children": [
        {"name": "board", "Sign": {"text": "${words}!", "icon": "wood"}}, {"name": "lamp"}]})");
    // The two entries of repeat make post1 and post2, the second one step further on: 10 + 20 = 30
    // in x, and 5 in y. "$town" takes its value from the entry and is passed on as words, so
    // "${words}!" becomes "Xu!" in the first. The null takes the lamp out of post2 alone.
    Add("Road", R"({"set": {"post2/board": {"Sign": {"icon": "iron"}}, "post2/lamp": null}, "children": [
        {"name": "post${number}", "include": "Post", "with": {"words": "$town"}, "position": [10, 5],
         "step": [20, 0], "repeat": [{"town": "Xu"}, {"town": "Ye"}]}]})");
    const Ref<SceneObject> road = Instantiate(Resources::LoadTemplate("Road"));

    EXPECT_EQ(road->Find("post1/board")->GetComponent<Sign>()->text, "Xu!");
    EXPECT_EQ(road->Find("post2/board")->GetComponent<Sign>()->text, "Ye!");
    EXPECT_EQ(road->Find("post2")->LocalPosition(), Vec3(30, 5, 0));
    EXPECT_TRUE(road->Find("post1/lamp"));
    EXPECT_FALSE(road->Find("post2/lamp"));
    const std::vector<AssetUse> assets = Resources::InspectTemplate("Road").assets;
    ASSERT_EQ(assets.size(), 2);
    EXPECT_EQ(assets[1].name, "iron");
    // A sign that keeps its default icon names it too.
    Add("Market", R"({"children": [{"name": "stall", "Sign": {}}, {"name": "bare", "Sign": {"icon": ""}}]})");
    EXPECT_THAT(Resources::InspectTemplate("Market").assets,
                ElementsAre(testing::AllOf(testing::Field(&AssetUse::name, "pine"),
                                           testing::Field(&AssetUse::place, HasSubstr("Market/stall")))));
}

TEST_F(TemplateTest, AMistakeGivesOneErrorThatNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "a", "Sign": {"txet": ""}}]})",
         "Bad/a: Sign: txet: there is no such field"},
        {R"({"Sing": {}})", "there is no component Sing"},
        {R"({"Sign": {"mood": "sad"}})", "mood"},
        {R"({"Sign": {"onRead": "Leave"}})", "no component lists the method Leave"},
        {R"({"Street": {}})", "corner: is not set"},
        {R"({"Street": {"corner": ".", "signs": ["."]}})", "Bad has no Sign"},
        {R"({"position": "left"})", "position"},
        {R"({"with": {"x": 1}})", "nothing takes the parameter x"},
        {R"({"include": "Bad"})", "include itself"},
    };
    for (const auto& [json, message] : cases) {
        Add("Bad", json);
        Resources::LoadTemplate("Bad");
        // Loading again must not repeat the error, while new text under the same path must be
        // reported afresh. The single matcher below also rejects errors that merely follow from
        // the first.
        Resources::LoadTemplate("Bad");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("templates/Bad.json"), HasSubstr(message))));
    }
}

TEST_F(TemplateTest, LoadingASceneKeepsOnlyPersistentRootsAndNeverAnswersInTheSameFrame) {
    Add("Scenes/Field", R"({"children": [{"name": "tree"}]})");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    const Ref<SceneObject> dropped = SceneObject::Create("dropped");
    kept->MakePersistent();
    // The name is looked up under "Scenes/". The call only asks for the change: the old roots stay
    // until the next step.
    Scene::Get().LoadAsync("Field");
    EXPECT_TRUE(dropped);
    Step();
    EXPECT_FALSE(dropped);
    // The template's top children become roots themselves, behind the one that was kept.
    EXPECT_THAT(Scene::Get().Roots(), ElementsAre(kept.Get(), Scene::Get().Find("tree").Get()));
}

}  // namespace
}  // namespace engine
