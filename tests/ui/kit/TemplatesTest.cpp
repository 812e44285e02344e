/*
 * Checks the names that code uses for layouts, contents and values against the templates that the
 * factory really has. The names are read from a shared list with macros, and the templates must
 * offer at least those. Each template is then created, each of its values is set to a sample that
 * suits the type, and a frame is drawn, after which the log must hold no complaint.
 */
#include "host/controls/Selectable.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Container.h"
#include "ui/framework/templates/Content.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

// The contents map each part's key to the names of the values that code sets on it.
struct LayoutNames {
    QStringList containers;
    QMap<QString, QStringList> contents;
};

struct TemplateNames {
    QMap<QString, LayoutNames> layouts;
    QMap<QString, QStringList> contents;
};

TemplateNames NamesThatCodeUses()
{
    // Turns macro arguments, taken as text, into names: "(Text, Color)" gives "Text" and "Color",
    // and an empty list gives none.
    const auto words = [](const QString& list) { return list.split(QRegularExpression("[(), ]"), Qt::SkipEmptyParts); };
    TemplateNames names;
// These macros must stand before the include, which expands into statements within this function.
// A part declared by PART_AS gets no value names, so its presence is checked but not what it
// offers.
#define PART(key, ...) {#key, words(#__VA_ARGS__)},
#define PART_AS(constant, key) {key, {}},
#define CONTENT(id, ...) names.contents[#id] = words(#__VA_ARGS__);
// Underscores are dropped from the id because the factory's keys are compared without them; an id
// A_B is looked up as AB.
#define LAYOUT(id, containers, ...) names.layouts[QString(#id).remove('_')] = {words(#containers), {__VA_ARGS__}};
#include "ui/kit/base/TemplateNames.inc"
    return names;
}

QVariant SampleFor(const ValueCall& call, QMetaType type)
{
    if (type == QMetaType::fromType<TexturePtr>())
        return ToArgument(std::make_shared<Texture>(4, 3));
    // This has to come before the switch, which would give "Sample", a string that is no colour.
    if (type.id() == QMetaType::QString && call.Name().contains(QRegularExpression("Color|Tint")))
        return "#545CC4";
    switch (type.id()) {
    case QMetaType::QString:
        return "Sample";
    case QMetaType::Bool:
        return true;
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QVariant:
        return 1;
    default:
        // A type without a sample of its own gets its default value.
        return QVariant(type);
    }
}

class TemplatesTest : public KitTest {
protected:
    void SetEveryValue(const ContentData& data, const QStringList& expectedNames)
    {
        SCOPED_TRACE(data.Id().toStdString());
        ValueOverrideEvent& values = data.LinkedObject()->OverriddenValues();
        EXPECT_THAT(values.Identifiers(), testing::IsSupersetOf(expectedNames));
        for (const ValueCall* call : values.Calls()) {
            const QList<QMetaType> types = call->ParameterTypes();
            // The names of states and stages are for the tests of their screens: here they would be unknown.
            const bool namesAState = call->Name().contains(QRegularExpression("State|Stage|Rating"));
            // A value without parameters is simply called, and otherwise the first parameter picks
            // the sample. A name of a state counts as applied without being called.
            const bool applies =
                types.empty() ? call->Invoke({}) : namesAState || call->Invoke({SampleFor(*call, types.front())});
            EXPECT_TRUE(applies) << call->Name().toStdString();
        }
    }

    void ExpectNamedControlsAndNoWarning(SceneObject& root)
    {
        // Frames and a screenshot come first, since some warnings would arise only while the
        // layout is arranged or drawn.
        Frames(2);
        Screenshot();
        for (const Selectable* control : root.GetComponentsInChildren<Selectable>())
            EXPECT_NE(control->AccessibleName(), "") << control->ToString().toStdString();
        ExpectCleanLog();
        EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty());
    }

    const TemplateNames names = NamesThatCodeUses();
    ObjectFactory& factory = LayoutManager::Factory();
};

TEST_F(TemplatesTest, EveryLayoutHasItsPartsAndTakesItsValues)
{
    ASSERT_THAT(factory.Layouts().Keys(), testing::IsSupersetOf(names.layouts.keys()));
    for (const QString& id : factory.Layouts().Keys()) {
        SCOPED_TRACE(id.toStdString());
        // A layout that code does not name gets empty lists here: it passes the checks for names,
        // but its values are still set.
        const LayoutNames expected = names.layouts.value(id);
        const LayoutDataPtr layout = LayoutManager::Create(id, "Overlay");
        ASSERT_THAT(layout->Containers().Keys(), testing::IsSupersetOf(expected.containers));
        ASSERT_THAT(layout->Contents().Keys(), testing::IsSupersetOf(expected.contents.keys()));
        for (const auto& [key, container] : layout->Containers())
            EXPECT_NE(container->AddContent("Text")->Object(), nullptr);
        for (const auto& [key, content] : layout->Contents())
            SetEveryValue(*content, expected.contents.value(key));
        ExpectNamedControlsAndNoWarning(*layout->Object());
        // Closed before the next one is made, so that layouts do not pile up in the layer.
        layout->Close();
    }
}

TEST_F(TemplatesTest, EveryContentTakesItsValues)
{
    ASSERT_THAT(factory.Contents().Keys(), testing::IsSupersetOf(names.contents.keys()));
    const ContentDataPtr page = LayoutManager::Create("ContentPage", "ForegroundLayout")->GetContent("MainContainer");
    for (const QString& id : factory.Contents().Keys()) {
        SCOPED_TRACE(id.toStdString());
        const ContentDataPtr content = page->AddContent(id);
        SetEveryValue(*content, names.contents.value(id));
        ExpectNamedControlsAndNoWarning(*content->Object());
        // Leaves the container empty, so each content is tried on its own.
        page->Clear();
    }
}

}
}
