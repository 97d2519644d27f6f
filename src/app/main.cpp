// Vosmira: a logbook for FT8 and FT4 operators.
#include "app/WindowFactory.h"
#include "country/CountrySource.h"
#include "logdata/AtomicFile.h"
#include "logdata/Loader.h"
#include "logdata/Settings.h"
#include "logdata/State.h"
#include "mainwin/QSL_Print.h"
#include "qslwin/QslCommand.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // A write beyond a file size limit fails like a full disk and is reported.
    ignoreFileSizeSignal();
    // "vosmira qsl upload|download eqsl|lotw": a QSL run without windows.
    if (isQslCommand(argc, argv))
        return runQslCommand(argc, argv);
    // The logbook the main window opens with and the country file are read
    // while Qt starts and the windows are built.
    {
        ProgramState settings;
        Load_Config(settings);
        startLoadingAhead(settings.LogFilePath, 1);
    }
    std::future<country::CountrySource> countries = readWorkingDirectoryCountries();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vosmira"));
    QApplication::setApplicationVersion(QStringLiteral(VOSMIRA_VERSION));
    // No display name: window managers would add it to every title. The
    // desktop entry's name ties the windows to it on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vosmira.Vosmira"));
    initPictureResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/vosmira.png")));
    createAllForms();
    useWorkingDirectoryCountries(std::move(countries));
    const int rc = app.exec();
    destroyAllForms();
    return rc;
}
