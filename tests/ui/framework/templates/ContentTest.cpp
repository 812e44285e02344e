/*
 * Follows a content through its life: values set on it, its copies, its place in a container and
 * the handlers on its button. The content data outlives the scene object that shows it, so most
 * tests change the data, show the layout anew, and check what the fresh object received. Values,
 * visibility and handlers can be set before an object exists, and are applied when one is created.
 */
#include "ui/framework/templates/Content.h"

#include "host/controls/Button.h"
#include "host/input/Dispatch.h"
#include "host/text/RichText.h"
#include "ui/framework/templates/LayoutFixture.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class ContentTest : public LayoutFixture {
protected:
    // Ends the present showing and begins another with a new object. The frame between lets the
    // old object go, because a layout that is still displayed refuses to be prepared again.
    void ShowAnew()
    {
        layout->Close();
        Frames();
        layout->PrepareForReInstantiation();
        pages.Create(layout);
    }

    // Looked up on each call, since every showing has its own label; a reference must not be kept
    // across ShowAnew.
    RichText& Label() const { return *content->FindComponent<RichText>(); }

    /// What the content's handlers note of a press and a click on its button.
    QString Press()
    {
        PointerEventData pointer;
        for (const auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerClick})
            Dispatch::Send(content->FindComponent<Button>()->Object(), type, pointer);
        // Taking the notes also empties them, so each press is judged alone.
        return std::exchange(notes, {});
    }

    const LayoutDataPtr layout = Make("layout");
    // Needs layout, which is declared first for that reason.
    const ContentDataPtr content = layout->AddContent("Box", "TestContent");
    QString notes;
};

TEST_F(ContentTest, ValuesFollowTheDefaultsInTheOrderFirstSetAndSurviveTheirObject)
{
    int creations = 0;
    content->OnLinkedObjectCreated(this, [&creations] { ++creations; });
    ShowAnew();
    EXPECT_EQ(Label().Text(), "default");

    content->SetValueOverride("Text", "first");
    content->SetValueOverride("Alias", "second");
    content->SetValueOverride("Text", "third");
    content->SetVisible(false);
    // While the object lives, values are applied as they come, so the last call wins.
    EXPECT_EQ(Label().Text(), "third");
    ShowAnew();
    // Text and Alias write to the same label. A new object gets Text first, with its latest value
    // "third", and then Alias with "second", because setting Text again did not move it behind
    // Alias.
    EXPECT_EQ(Label().Text(), "second");
    EXPECT_FALSE(content->Object()->IsActiveSelf());
    EXPECT_EQ(creations, 2);

    const ContentDataPtr copy = content->Clone("copy");
    copy->SetValueOverride("Text", "own");
    // A copy takes the values along but not the hidden state, and what is set on it stays its own.
    EXPECT_TRUE(copy->IsVisible());
    EXPECT_EQ(copy->GetReferenceTypeOverride<QString>("Alias"), "second");
    EXPECT_EQ(content->GetReferenceTypeOverride<QString>("Text"), "third");
    // The stored value is a string, so asking for a number returns the fallback.
    EXPECT_EQ(content->GetValueTypeOverride("Text", 7), 7);
}

TEST_F(ContentTest, ArgumentsAreWidenedOrTurnedIntoTextOrRefused)
{
    ShowAnew();
    // An integer reaches setters that take a float, and one name can drive several: here the font
    // size and the angle.
    content->SetValueOverride("Size", 12);
    EXPECT_EQ(Label().FontSize(), 12);
    EXPECT_EQ(content->Object()->Angle(), 12);
    content->SetValueOverride("Text", 0.1f);
    EXPECT_EQ(Label().Text(), "0.1");
    content->SetValueOverride("Text", nullptr);
    EXPECT_EQ(Label().Text(), "");
    content->SetValueOverride("Color", Color(1, 0, 0, 0));
    EXPECT_EQ(Label().GetColor(), Color(1, 0, 0, 0));
    // Invoked directly, a name that cannot be applied is reported by the result alone, with
    // nothing in the log.
    for (const char* name : {"Unknown", "Broken"})
        EXPECT_FALSE(content->LinkedObject()->OverriddenValues().InvokeOverride(name, {1}));
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());

    content->SetValueOverride("Italic", "true");
    // A surplus argument is logged but the first is still used, whereas the wrong type above stops
    // the call.
    content->SetValueOverride("Alias", 5, 6);
    EXPECT_FALSE(Label().IsItalic());
    EXPECT_EQ(Label().Text(), "5");
    EXPECT_THAT(TakeLog(LogType::Error),
        ElementsAre("1. parameter in RichText.italic has the wrong type. Expected: bool - Is: QString. Aborting!",
            "Too many parameters for ValueApplier.SetText -- expected: 1"));
}

TEST_F(ContentTest, TheSceneFollowsTheListOfContents)
{
    const ContainerDataPtr list = layout->GetContainer("List");
    // The id of the copy becomes the name of its object, and is what RemoveAllOfType goes by.
    const auto add = [&](const QString& id) { return list->AddContent(content->Clone(id)); };
    const auto children = [&] {
        // Lets removed objects leave the scene before the children are read.
        Frames();
        QString names;
        for (const SceneObject* child : list->Object()->Children())
            names += child->Name();
        return names;
    };
    // These three wait in the data until the layout is shown; the next three join a container
    // already in the scene.
    for (const char* id : {"a", "b", "c"})
        add(id);
    ShowAnew();
    for (const char* id : {"x", "x", "d"})
        add(id);
    EXPECT_EQ(children(), "abcxxd");

    EXPECT_TRUE(list->RemoveAt(0) && list->RemoveAt(0));
    // After two removals c, x, x and d are left, so index 4 is past the end. The other content
    // belongs to Box, not to this list.
    EXPECT_FALSE(list->RemoveAt(4) || list->Remove(content));
    list->RemoveAllOfType("x");
    EXPECT_EQ(children(), "cd");
    list->Clear();
    add("e");
    EXPECT_EQ(children(), "e");

    EXPECT_EQ(list->AddContent("Missing"), nullptr);
    EXPECT_THAT(
        TakeLog(LogType::Error), ElementsAre("No Content with identifier 'Missing' could be found in ObjectFactory."));
    EXPECT_THROW(layout->AddContent("Attic", "TestContent"), KeyNotFoundException);
    EXPECT_THROW(LayoutManager::Factory().InstantiateContainer("TestOccupiedContainer", canvas), Exception);
}

TEST_F(ContentTest, HandlersRunWhileTheContentIsInteractibleAndTheirOwnerLives)
{
    // Serves only as a lifetime: the handler tied to it ends with it.
    auto owner = std::make_shared<int>();
    content->AddCustomEvent(this, [this] { notes += "click "; });
    // The enclosing content has a handler too, and must leave the trigger of this one alone.
    layout->GetContent("Box")->AddCustomEvent(this, [this] { notes += "box "; });
    ShowAnew();
    content->AddCustomEvent(owner, [this](PointerEventData&) { notes += "owned "; });
    content->AddCustomEvent(
        this, [this] { notes += "down "; }, EventTriggerType::PointerDown);
    EXPECT_EQ(Press(), "down click owned ");

    owner.reset();
    content->SetInteractible(false);
    ShowAnew();
    EXPECT_FALSE(content->FindComponent<Button>()->IsInteractable());
    EXPECT_EQ(Press(), "");
    content->SetInteractible(true);
    // The handlers were held back, not dropped, and work again without another showing. The owned
    // one is gone with its owner.
    EXPECT_EQ(Press(), "down click ");

    // Handlers added without a type belong to the click, so the one for pressing down remains.
    content->ClearCustomEvents(EventTriggerType::PointerClick);
    EXPECT_EQ(Press(), "down ");
    content->ClearCustomEvents();
    EXPECT_EQ(Press(), "");
}

}
}
