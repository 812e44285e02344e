/*
 * Walks the demo study through the server's HTTP interface and holds its data against its
 * pictures. The fixture logs in as "demo", and the token of that login goes with the requests that
 * follow. One test finishes assignment after assignment and counts the distinct kinds of step. The
 * others mainly fetch pairs of pictures, collect the pixels that differ and compare them with the
 * areas or positions that the stimuli state. Places are fractions of a picture's width and height,
 * with y counted upwards, in the measured and in the expected values.
 */
#include "devtools/server/ServerTest.h"
#include "devtools/server/core/Catalog.h"
#include "devtools/server/pictures/Picture.h"

#include <QPolygonF>

namespace Quorvane::Veltaro::Server {
namespace {

using namespace testing;

class DemoStudyTest : public ServerTest {
protected:
    // The outcome of the login is dropped here. LogIn stores a token only after a 200, so a
    // refused login shows up later, as a failed expectation in Get or in Image.
    DemoStudyTest() { LogIn("demo"); }

    // A body that is no picture gives a null image and a failed expectation, and the test goes on:
    // ASSERT_FALSE would need a function that returns void.
    QImage Image(const QString& path, const char* size = "Small")
    {
        const QImage image = QImage::fromData(client.Send("GET", path + "?imageSize=" + size).body);
        EXPECT_FALSE(image.isNull()) << qPrintable(path);
        return image;
    }

    // For paradigm "fade", a stimulus with the id 2 and version "image" this asks for
    // /api/v1/paradigms/fade/2/image?imageSize=Small.
    QImage Image(const QString& paradigm, const Json& stimulus, const char* version)
    {
        return Image(QString("/api/v1/paradigms/%1/%2/%3").arg(paradigm).arg(stimulus["id"].get<int>()).arg(version));
    }

    // The "%1" stays in the path for Get to replace with the set's id. Get leaves the path alone
    // when the id is null, so setId has to hold a number.
    Json Stimuli(const QString& paradigm, const Json& setId)
    {
        const QString suffix = paradigm == "face-name" ? "/with-names" : "";
        return Get("paradigms/" + paradigm + "/stimuli-sets/%1" + suffix, setId)["stimuli"];
    }

    /// The pixels that differ by more than compression would explain, as the app counts places.
    static QPolygonF Differences(const QImage& a, const QImage& b)
    {
        QPolygonF places;
        // The bounds come from a alone and b is read at the same coordinates, so both pictures
        // need the same size.
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Half a pixel leads to the pixel's centre, and y is turned round because image
                // rows count downwards. In a picture of 400 by 200, pixel (0, 0) becomes (0.00125,
                // 0.9975).
                if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24)
                    places += QPointF((x + 0.5) / a.width(), 1 - (y + 0.5) / a.height());
            }
        }
        return places;
    }

    // Two limits work together: more than 1000 pixels must differ, so two equal pictures fail, and
    // fewer than a fiftieth of them may lie outside the area. The division is one of integers: of
    // 1001 places, 1001 / 50 = 20, so at most 19 may be outside.
    static void ExpectPlainChangeInside(const QPolygonF& area, const QImage& a, const QImage& b)
    {
        const QPolygonF places = Differences(a, b);
        // containsPoint closes the polygon by itself, so an area need not repeat its first corner
        // at the end.
        const auto isOutside = [&](QPointF place) { return !area.containsPoint(place, Qt::OddEvenFill); };
        EXPECT_GT(places.size(), 1000);
        EXPECT_LT(std::ranges::count_if(places, isOutside), places.size() / 50) << "more than an edge's blur";
    }

    // Reading with at() makes a missing coordinate throw, where a default of zero would move the
    // place to an edge unnoticed.
    static QPointF Point(const Json& point) { return {point.at("x"), point.at("y")}; }
};

TEST_F(DemoStudyTest, EveryAssignmentLoadsInTurnAndAllVariantsOccur)
{
    // A type that is missing here gives an empty part of the path instead of an error at the
    // lookup, so a new type of question or paradigm needs its entry.
    const QMap<QString, QString> paths{{"Text", "text"}, {"Number", "number"}, {"DateTime", "date-time"},
        {"Time", "time"}, {"MultipleChoice", "multiple-choice"}, {"VisionTest", "vision-test"},
        {"FadeLearning", "fade/learning"}, {"FadeRetrieval", "fade/retrieval"},
        {"PatternSeparation", "pattern-separation"}, {"FaceName", "face-name"},
        {"PatternCompletion", "pattern-completion"}, {"DigitSymbol", "digit-symbol"},
        {"RepeatedLearning", "repeated-learning"}};
    // Page types, question formats, dependencies and kinds of trial share this one set. Equal
    // values are kept once, so its size is the number of distinct variants.
    std::set<Json> variants;
    size_t mostTrials = 0;
    // Finishing the session is what brings up the next assignment. The loop ends only when the
    // server reports none, so it relies on SetState having taken effect.
    for (Json next; !(next = Get("Subjects/current")["nextAssignment"]).is_null();
         SetState(next["sessionId"], "Finished")) {
        // The study has to be playable in one go: an assignment with a waiting time ends the test
        // here.
        ASSERT_EQ(next["startsIn"], "00:00:00");
        const Json assignment = Get("Assignments/%1", next["assignmentId"]);
        for (const Json& step : assignment["staticSteps"])
            variants.insert(Get("static-steps/%1", step["id"])["stepType"]);
        for (const Json& step : assignment["questionSteps"]) {
            const Json question = Get("Questions/" + paths[step["questionType"]] + "/%1", step["questionId"]);
            EXPECT_TRUE(question["text"].is_string());
            variants.insert(
                Merged(Pick(step, {"questionType"}), Pick(question["answerSettings"], {"format", "presentationType"})));
            if (step.contains("dependency"))
                variants.insert(step["dependency"]);
        }
        for (const Json& step : assignment["paradigmSteps"]) {
            const QString path = paths[step["paradigmType"]];
            const Json trial = Get("paradigms/" + path + "/steps/%1", step["id"]);
            // insert() reports true only for a combination not met before, so the stimuli are
            // fetched once for each kind of trial and not for each trial.
            if (variants
                    .insert(Merged(Pick(step, {"paradigmType"}), Pick(trial, {"phase", "level", "run", "runNumber"})))
                    .second) {
                EXPECT_TRUE(Stimuli(path, trial["stimuliSetId"]).is_array());
            }
        }
        mostTrials = std::max(mostTrials, assignment["paradigmSteps"].size());
    }

    // The sum is 2 + 13 + 1 + 14 = 30. A demo study that gains or loses a variant needs the
    // matching constant changed.
    constexpr int Pages = 2, Questions = 13, Dependencies = 1, Trials = 14;
    EXPECT_EQ(variants.size(), Pages + Questions + Dependencies + Trials);
    EXPECT_GE(mostTrials, 15) << "long enough for pauses";
    EXPECT_EQ(Get("Subjects/current")["isStudyCompleted"], true);
    // Only the number of entries and two of them are checked; their order is left open.
    EXPECT_THAT(Get("paradigms/repeated-learning/vector/assignments/11"),
        AllOf(SizeIs(4), Contains(Json{{"stimulusid", 1}, {"selection", 0}}),
            Contains(Json{{"stimulusid", 2}, {"selection", 1}})));
}

TEST_F(DemoStudyTest, VersionsDifferInsideTheirAreasOnly)
{
    const std::pair<QString, int> sets[]{
        {"pattern-separation", 4}, {"pattern-separation", 5}, {"repeated-learning", 9}};
    for (const auto& [paradigm, setId] : sets) {
        const Json stimuli = Stimuli(paradigm, setId);
        // An empty set would let the loop below pass without comparing a single picture.
        ASSERT_EQ(stimuli.size(), 4);
        for (const Json& stimulus : stimuli) {
            SCOPED_TRACE(stimulus["name"]);
            // Only the first area of a stimulus is read, so a change in a second one would count
            // as lying outside.
            QPolygonF area;
            for (const Json& point : stimulus.at("areas").at(0).at("points"))
                area += Point(point);
            ExpectPlainChangeInside(
                area, Image(paradigm, stimulus, "images/ImageA"), Image(paradigm, stimulus, "images/ImageB"));
        }
    }
}

TEST_F(DemoStudyTest, TrainingPicturesFitThePlacesThatTheAppHasBuiltIn)
{
    // The corners use the same fractions as Differences, with y upwards. The keys become part of
    // the file names: "01" leads to /ps/training-01-original.jpg and /ps/training-01-modified.jpg.
    const QMap<QString, QList<QPointF>> areas{
        {"01", {{.203, .990}, {.422, .997}, {.415, .240}, {.237, .010}}},
        {"02",
            {{.995, .877}, {.850, .893}, {.750, .787}, {.715, .603}, {.705, .433}, {.728, .333}, {.787, .247},
                {.895, .227}, {.993, .257}, {.995, .593}}},
        {"03", {{.115, .700}, {.845, .767}, {.792, .863}, {.455, .863}, {.120, .820}}},
        {"04",
            {{.343, .097}, {.295, .183}, {.307, .247}, {.323, .323}, {.263, .340}, {.223, .320}, {.182, .290},
                {.168, .193}, {.265, .097}}},
    };
    for (const auto& [number, area] : areas.asKeyValueRange()) {
        const QString path = "/ps/training-" + number;
        SCOPED_TRACE(path.toStdString());
        ExpectPlainChangeInside(area, Image(path + "-original.jpg"), Image(path + "-modified.jpg"));
    }

    const std::tuple<QString, QString, QPointF> objects[]{{"1", "ObjectA", {.76625, .35}},
        {"1", "ObjectB", {.2875, .375}}, {"2", "ObjectA", {.35, .25}}, {"2", "ObjectB", {.625, .2333}}};
    // The Manhattan length adds both deviations: 0.003 across and 0.001 up make 0.004 and pass,
    // while 0.003 in both directions make 0.006 and fail.
    for (const auto& [number, role, place] : objects)
        EXPECT_LT((Picture("furnished/training-" + number).Position(role) - place).manhattanLength(), 0.005);
}

TEST_F(DemoStudyTest, ObjectsStandWhereTheirPositionsSay)
{
    const QString paradigm = "pattern-completion";
    const Json stimuli = Stimuli(paradigm, 6);
    ASSERT_EQ(stimuli.size(), 3);
    for (const Json& stimulus : stimuli) {
        QPolygonF nearA;
        QPolygonF nearB;
        const QPointF a = Point(stimulus["objectAPosition"]);
        const QPointF b = Point(stimulus["objectBPosition"]);
        // The full and the empty scene differ where the objects stand. Each differing pixel goes
        // to the nearer of the two stated positions, and one at equal distance goes to B.
        for (const QPointF place :
            Differences(Image(paradigm, stimulus, "scenes/Full"), Image(paradigm, stimulus, "scenes/Empty")))
            (QLineF(place, a).length() < QLineF(place, b).length() ? nearA : nearB) += place;
        // The centre of the bounding box stands for the object's place, so even one stray pixel
        // far away shifts it. With no pixel at all the box is empty and its centre is (0, 0).
        EXPECT_LT(QLineF(nearA.boundingRect().center(), a).length(), 0.02) << stimulus["name"];
        EXPECT_LT(QLineF(nearB.boundingRect().center(), b).length(), 0.02) << stimulus["name"];

        QList<QImage> objects;
        for (const char* role :
            {"objects/ObjectA", "objects/ObjectB", "objects/ObjectCLearning", "objects/ObjectCRetrieval"}) {
            const QImage object = Image(paradigm, stimulus, role);
            // QImage compares by content, so the four roles have to show four different pictures,
            // not merely have four addresses.
            EXPECT_FALSE(objects.contains(object)) << role;
            objects += object;
        }
    }
}

TEST_F(DemoStudyTest, EveryOtherPictureIsDrawnInThreeSizes)
{
    // The keys of the document are paths without a leading slash. Image itself fails the test for
    // a picture that can't be decoded.
    for (const auto& [path, entry] : Catalog::Document("training-images").items())
        Image('/' + QString::fromStdString(path));
    // These pictures are fetched in the default size, Small; the three sizes are compared on the
    // logo below.
    for (const auto& [paradigm, version] :
        {std::pair{"fade", "image"}, {"face-name", "image"}, {"vision-test", "images/ImageB"}}) {
        for (const Json& stimulus : Catalog::Document("stimuli")[paradigm])
            Image(paradigm, stimulus, version);
    }
    // This takes the second logo of study 1, and at(1) throws if the study has fewer than two.
    const QString logo = QString("/api/v1/studies/logos/%1").arg(Get("studies/1/logos").at(1)["id"].get<int>());
    EXPECT_LT(Image(logo, "Small").width(), Image(logo, "Medium").width());
    EXPECT_LT(Image(logo, "Medium").width(), Image(logo, "Original").width());
}

}
}
