// The picture maker: draws every picture the game ships (label logos, act,
// staff and disc pictures, button faces, splash and start screens) into a
// program folder. Usage: picturemaker <program folder>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "paint.h"
#include "painters.h"

namespace {

// Passes the view's size explicitly, so the view does not need a terminating null.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// One output picture: its target path and the callable that draws it. The job list is built
// completely before any thread starts, and after that it is only read.
struct Job {
    QString path;
    std::function<QImage()> paint;
    bool text = false;  // draws lettering: fonts are only safe on the main thread
};

// Registers the first listed DejaVu Sans Bold file that loads and hands its family to
// pm::setCaptionFamily. If no file registers, it only reports whether the system already has
// DejaVu Sans, and the caption family keeps its default.
bool loadCaptionFont() {
    const QStringList candidates{
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"),
    };
    for (const QString& file : candidates) {
        if (!QFile::exists(file)) continue;
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // addApplicationFont returns -1 on failure, and a file can load without naming any family.
        // Both cases fall through to the next candidate.
        if (id >= 0 && !families.isEmpty()) {
            pm::setCaptionFamily(families.first());
            // The regular weight too, for the few light captions.
            QString regular = file;
            // Derives the regular file by dropping "-Bold" from the path, so
            // ".../DejaVuSans-Bold.ttf" becomes ".../DejaVuSans.ttf". The result of registering it
            // is not checked.
            regular.replace(QStringLiteral("-Bold"), QString());
            QFontDatabase::addApplicationFont(regular);
            return true;
        }
    }
    return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"));
}

// Build machines often run without a session: Qt's note about the missing
// runtime folder is noise in the build log.
QtMessageHandler defaultHandler = nullptr;

// Drops only the runtime-folder message and passes everything else to the handler that was
// installed before. If there was none, it prints the bare message to stderr.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (defaultHandler) defaultHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    // This must run before QGuiApplication is constructed, because the constructor chooses the
    // platform plugin. A value the caller has already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object exists, so messages produced while it is constructed
    // are filtered too.
    defaultHandler = qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication has removed its own options from argc/argv, so only the folder
    // argument should remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturemaker <program folder>\n");
        return 2;
    }
    if (!loadCaptionFont()) {
        std::fprintf(stderr, "picturemaker: DejaVu Sans not found (install fonts-dejavu-core); captions use the default font\n");
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));

    std::vector<Job> jobs;
    // Adds pictures 1..count and then none.jpg to the set's folder, so a count of 3 gives four
    // jobs. Only none.jpg is marked as lettered.
    auto numbered = [&](const pm::PictureSet& set, QImage (*paint)(int), QImage (*none)()) {
        const QString folder = root.filePath(qs(set.folder));
        for (int n = 1; n <= set.count; ++n) {
            jobs.push_back({QDir(folder).filePath(QString::fromStdString(pm::numberedName(set, n))), [paint, n] { return paint(n); }});
        }
        jobs.push_back({QDir(folder).filePath(QStringLiteral("none.jpg")), none, true});
    };
    numbered(pm::kLogos, pm::paintLogo, pm::paintLogoNone);
    numbered(pm::kActs, pm::paintAct, pm::paintActNone);
    numbered(pm::kStaff, pm::paintStaff, pm::paintStaffNone);
    numbered(pm::kCovers, pm::paintCover, pm::paintCoverNone);
    const QString graphics = root.filePath(qs(pm::kGraphicsFolder));
    for (const pm::Button& b : pm::kButtons) {
        // b refers to an element of pm::kButtons, and the job reads that element only when it
        // runs.
        jobs.push_back({QDir(graphics).filePath(qs(b.file)), [&b] { return pm::paintButton(b); }, true});
    }
    jobs.push_back({QDir(graphics).filePath(qs(pm::kSplashFile)), pm::paintSplash, true});
    jobs.push_back({QDir(graphics).filePath(qs(pm::kStartFile)), pm::paintStart, true});

    // Folders are created after the job list is built and before any drawing starts. The first
    // failure ends the program with status 1.
    for (const pm::PictureSet& set : pm::kPictureSets) {
        if (!root.mkpath(qs(set.folder))) {
            std::fprintf(stderr, "picturemaker: cannot create %s\n", qPrintable(root.filePath(qs(set.folder))));
            return 1;
        }
    }
    if (!root.mkpath(qs(pm::kGraphicsFolder))) {
        std::fprintf(stderr, "picturemaker: cannot create %s\n", qPrintable(graphics));
        return 1;
    }

    // Every picture is independent: the lettered ones are drawn on the main
    // thread, the rest shared out over a few worker threads meanwhile.
    std::atomic<bool> failed{false};
    // A failed write is recorded but does not stop the other jobs. The flag is atomic because the
    // main thread and the workers can both set it.
    auto run = [&](const Job& job) {
        if (!pm::saveJpeg(job.paint(), job.path)) {
            std::fprintf(stderr, "picturemaker: cannot write %s\n", qPrintable(job.path));
            failed = true;
        }
    };
    std::atomic<std::size_t> next{0};
    // Each index is claimed by an atomic increment, so every job goes to exactly one caller.
    // Lettered jobs are skipped here because the main thread draws them.
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            if (!jobs[i].text) run(jobs[i]);
    };
    // hardware_concurrency may return 0. The value is clamped to 1..8, and with 1 no worker
    // starts, so the main thread does every job.
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    // The main thread draws the lettered pictures while the workers run, then joins the shared
    // loop to take whatever is left.
    for (const Job& job : jobs)
        if (job.text) run(job);
    work();
    for (std::thread& t : pool) t.join();
    if (failed) return 1;
    std::printf("picturemaker: %zu pictures in %s\n", jobs.size(), qPrintable(root.absolutePath()));
    return 0;
}
