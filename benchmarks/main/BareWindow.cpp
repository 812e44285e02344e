#include "Readings.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

using namespace Quorvane;

/// The yardstick: a window of the app's size with one text, which ends after its first frame. Given a number of
/// seconds, it stays that much longer, untouched, and tells the share of a core that it took meanwhile.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const double idleSeconds = argc > 1 ? std::atof(argv[1]) : 0;
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick; Window { width: 540; height: 960; visible: true; Text { text: "Veltaro" } })");
    auto& window = *qobject_cast<QQuickWindow*>(engine.rootObjects().at(0));
    Readings::PrintFirstFrameOf(window);
    const auto once = static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::SingleShotConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [idleSeconds] {
            Readings::Print("memory", Readings::Memory());
            if (idleSeconds > 0)
                Readings::PrintIdleShare(idleSeconds);
            else
                QCoreApplication::exit();
        },
        once);
    return QCoreApplication::exec();
}
