// Start-up to the first shown frame: the program's main window, set up as the program's entry
// sets it up, against a Qt hello-world (a label in a maximised window). Both are this same
// executable started anew, so they load the same libraries; each run is timed from the start of
// the process until it reports that its window's first frame has been painted. A second
// hello-world writes Chinese, which the program's every text needs: its label loads a CJK face.
//
// Run a Release build: bench_startup [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/AppStartup.h"
#include "app/MainWindow.h"
#include "bench/BenchTiming.h"

namespace {

const char* const kHello = "--hello";
const char* const kHelloChinese = "--hello-zh";
const char* const kProgram = "--program";

// Reports once the window's first paint is over: a zero timer started while painting runs only
// after the frame has been painted and handed to the screen.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                std::printf("shown\n");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
    bool seen = false;
};

int runChild(int argc, char* argv[], bool program, const QString& hello = QStringLiteral("Hello"))
{
    QApplication app(argc, argv);
    FirstFrame first;
    if (program) {
        setUpSealApplication(app, QLocale::system());
        auto* window = new MainWindow;
        window->setWindowTitle(QStringLiteral("墨岚工坊13.0"));
        window->installEventFilter(&first);
        window->showMaximized();
    } else {
        auto* label = new QLabel(hello);
        label->installEventFilter(&first);
        label->showMaximized();
    }
    return app.exec();
}

// Milliseconds from starting the process until it says "shown".
double timeChild(const QString& self, const char* mode)
{
    QProcess child;
    QElapsedTimer t;
    t.start();
    child.start(self, {QString::fromLatin1(mode)});
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        child.waitForReadyRead(10000);
        if (child.readAll().contains("shown"))
            break;
        if (t.elapsed() > 60000)
            return -1;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    return ms;
}

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    if (argc > 1 && std::strcmp(argv[1], kHello) == 0)
        return runChild(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], kProgram) == 0)
        return runChild(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], kHelloChinese) == 0)
        return runChild(argc, argv, false, QStringLiteral("你好，世界"));

    QCoreApplication app(argc, argv);
    const int runs = repetitionsFromArgs(argc, argv, 15);
    const QString self = QCoreApplication::applicationFilePath();
    // The first start of each also fills the file system cache. The two take turns, so a change
    // in the machine's load during the run weighs on both alike.
    timeChild(self, kHello);
    timeChild(self, kHelloChinese);
    timeChild(self, kProgram);
    std::vector<double> hellos, chineseHellos, programs;
    for (int i = 0; i < runs; ++i) {
        hellos.push_back(timeChild(self, kHello));
        chineseHellos.push_back(timeChild(self, kHelloChinese));
        programs.push_back(timeChild(self, kProgram));
    }
    const double hello = median(hellos);
    const double chineseHello = median(chineseHellos);
    const double program = median(programs);
    std::printf("%d runs each, median, from process start to the first shown frame\n", runs);
    std::printf("%-40s %9.1f ms  %-28s %9.1f ms  ratio %5.2f  (goal <= 2.5)\n",
                "start-up of the program's main window", program, "Qt hello-world, same build", hello,
                program / hello);
    std::printf("%-40s %9.1f ms  %-28s %9.1f ms  ratio %5.2f\n", "the same", program,
                "Qt hello-world in Chinese", chineseHello, program / chineseHello);
    return 0;
}
