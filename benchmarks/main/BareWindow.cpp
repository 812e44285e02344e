#include "Readings.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

using namespace Quorvane;

/// The yardstick: a window of the app's size with one text, which ends after its first frame.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick; Window { width: 540; height: 960; visible: true; Text { text: "Veltaro" } })");
    auto& window = *qobject_cast<QQuickWindow*>(engine.rootObjects().at(0));
    Readings::PrintFirstFrameOf(window);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
        Readings::Print("memory", Readings::Memory());
        QCoreApplication::exit();
    });
    return QCoreApplication::exec();
}
