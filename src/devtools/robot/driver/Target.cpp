/*
 * Turns a description of something on screen into a search that runs again on each FindAll. The
 * factories and constructors hand Where a condition, or supply a search of their own; FindAll runs
 * the search and keeps the shown objects, and Find takes the first of those. Within and Nth wrap
 * copies of other targets, so a chain of them is evaluated from the inside out at the moment of
 * use. No result is kept between searches; only a term keeps its compiled pattern.
 */
#include "devtools/robot/driver/Target.h"

#include "app/text/TextPlaceholders.h"
#include "host/localization/LocalizedString.h"
#include "host/text/RichTextTags.h"
#include "host/text/TextGraphic.h"
#include "host/values/Format.h"
#include "ui/framework/templates/Content.h"
#include "ui/framework/templates/Layout.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

/// Matches each plural variant of a translation as it is shown, with anything in the place of a placeholder.
QString PatternOf(const QString& translation)
{
    // The tags separate the plural variants, so each variant becomes an alternative of its own.
    static const QRegularExpression variantTag(R"(\[plural_\w+\])");
    // The blanks around a placeholder belong to the match, so the text still fits when the
    // placeholder is filled with nothing.
    static const QRegularExpression placeholder(R"(\s*(\{\[.*?\]\}|\{\d+.*?\}|%\w+%)\s*)");
    QStringList patterns;
    for (const QString& variant : translation.split(variantTag)) {
        QString shown = RichTextTags::Parse(TextPlaceholders::Solve(variant)).text;
        QStringList pieces = shown.remove(QChar::ObjectReplacementCharacter).simplified().split(placeholder);
        // Escaped piece by piece before the join, so that a "?" or "." of the translation is
        // literal and only the joints are wildcards. "Page {0} of {1}" splits into "Page", "of"
        // and "", which gives "Page.*of.*".
        for (QString& piece : pieces)
            piece = QRegularExpression::escape(piece);
        patterns += pieces.join(".*");
    }
    return QRegularExpression::anchoredPattern(patterns.join('|'));
}

}

Target::Target(const QString& term)
    : Target('\'' + term + '\'', [term, translation = QString(), pattern = QRegularExpression()]() mutable {
        // Made anew only when the language or the table has changed.
        if (const QString current = LocalizedString(term).ToString(); std::exchange(translation, current) != current)
            pattern.setPattern(PatternOf(current));
        // Refers to the pattern inside this closure, which is fine because the target made from it
        // below is searched at once and then dropped.
        const auto matches = [&pattern](const TextGraphic& text) {
            const QString wording = OpenScreen::WordingOf(text);
            return !wording.isEmpty() && pattern.match(wording).hasMatch();
        };
        return Where<TextGraphic>({}, matches)._search();
    })
{
}

// A null object is allowed: it is described as "null" and finds nothing.
Target::Target(const SceneObject* object)
    : Target(Format("the object '{0}'", object ? object->Name() : "null"),
        [kept = Ref(const_cast<SceneObject*>(object))] { return kept ? Objects{kept} : Objects(); })
{
}

Target Target::Text(const QString& words)
{
    return Where<TextGraphic>(Format("a text with '{0}'", words),
        [words = words.simplified()](const TextGraphic& text) { return OpenScreen::WordingOf(text).contains(words); });
}

Target Target::Part(const QString& key)
{
    return Where<ContainerBase>("the part " + key, [key](const ContainerBase& part) { return part.Key() == key; });
}

Target Target::Content(const QString& templateId)
{
    return Where<SveldLayout::Content>("the content " + templateId, [templateId](const SveldLayout::Content& content) {
        return content.Data() && content.Data()->Id() == templateId;
    });
}

Target Target::Screen(const QString& templateId)
{
    return Where<SveldLayout::Layout>("the screen " + templateId,
        [templateId](const SveldLayout::Layout& layout) { return layout.Data() && layout.Data()->Id() == templateId; });
}

Target Target::Within(const Target& outer) const
{
    // Both targets are copied into the search, so the result does not depend on the lifetime of
    // either. It keeps the order of the inner one. If `outer` finds nothing, none_of holds for
    // every object and the result is empty.
    return {_description + " within " + outer._description, [inner = *this, outer] {
                const Objects branches = outer.FindAll();
                Objects found = inner.FindAll();
                std::erase_if(found, [&branches](const SceneObject* object) {
                    return std::ranges::none_of(branches, std::bind_front(LiesIn, object));
                });
                return found;
            }};
}

Target Target::Nth(size_t index) const
{
    // Counts among the shown objects, and finds nothing past the end. The place in a chain
    // matters: Within(x).Nth(1) is the second one inside x, while Nth(1).Within(x) is the second
    // one overall, and only if it lies in x.
    return {Format("{0} (number {1})", _description, index), [all = *this, index] {
                const Objects found = all.FindAll();
                return index < found.size() ? Objects{found[index]} : Objects();
            }};
}

std::vector<SceneObject*> Target::FindAll() const
{
    Objects found = _search();
    std::erase_if(found, [](const SceneObject* object) { return !OpenScreen::IsShown(*object); });
    // Where adds an object once per matching component. Neighbouring repeats are merged so that
    // Nth does not count such an object twice, and the order stays as it was.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

SceneObject* Target::Find() const
{
    const Objects found = FindAll();
    return found.empty() ? nullptr : found.front();
}

bool LiesIn(const SceneObject* object, const SceneObject* branch)
{
    // Climbs from the object to the root. A null object, or a null branch, ends with null and so
    // gives false.
    while (object && object != branch)
        object = object->Parent();
    return object != nullptr;
}

}
