// One QApplication for every screen test of this program.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Makes a QApplication before the first test unless one already exists; TearDown deletes only the
// one it made, and deleting the null pointer left otherwise does nothing.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QApplication::instance()) app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    // The argument storage is a member, so it outlives the QApplication that holds on to argc and
    // argv.
    char name_[16] = "test_screens";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

// Registered during static initialisation; Google Test takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
