// The label details screen: one record label in full (the label in the label
// buffer when it becomes active), with its bands, departments, facilities,
// finances and records. For the player's own label it hires and fires staff
// and starts building facilities.
#pragma once

#include <array>
#include <vector>

#include "game/labeldetails.h"
#include "engine/labelbrowse.h"
#include "ui/screen.h"
#include "ui/widgets.h"

// Declares the screen that shows one label across six tabs (info, bands, departments, facilities,
// finances and records), each built by its own private build method and held in the tab widget
// stats_. The public accessors hand out the widgets themselves, so other code can read and drive
// the screen directly. display, showDepartment, showBands and the two command handlers are the
// public entry points that refill those widgets. department_ is what shownDepartment reports, and
// it starts at 0. Five grade slots, numbered 0 to 4, each pair a slider with a count label.
class QComboBox;
class QListWidget;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace vm::ui {

class LabelDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit LabelDetailsScreen(Shell& shell);

    // Rebuilds the summary, the logo and the departments.
    void display();
    void showDepartment(Byte department);
    void showBands();
    void cmdHireFireClick();
    void cmdBuildClick();
    Byte shownDepartment() const { return department_; }

    QTabWidget* tabs() const { return stats_; }
    QLabel* picLogo() const { return picLogo_; }
    QLabel* lblLabelName() const { return lblLabelName_; }
    QLabel* value(const char* name) const;
    ClickLabel* lblBossR() const { return lblBossR_; }
    ClickLabel* lblDepartmentBossR() const { return lblDepartmentBossR_; }
    Grid* flxBands() const { return flxBands_; }
    QListWidget* lstDepartments() const { return lstDepartments_; }
    // grade must be 0 to 4, because std::array's operator[] does no bounds check; a slot holds
    // nullptr until it has been filled.
    QSlider* slider(int grade) const { return sliders_[static_cast<std::size_t>(grade)]; }
    QLabel* countLabel(int grade) const { return counts_[static_cast<std::size_t>(grade)]; }
    PictureButton* cmdHireFire() const { return cmdHireFire_; }
    QComboBox* cmbFacilities() const { return cmbFacilities_; }
    Grid* flxBusinesses() const { return flxBusinesses_; }
    PictureButton* cmdBuild() const { return cmdBuild_; }
    QTableWidget* flxIncome() const { return flxIncome_; }
    QTableWidget* flxExpenditure() const { return flxExpenditure_; }
    QTableWidget* flxChartHistory() const { return flxChartHistory_; }

protected:
    void activate() override;

private:
    QWidget* buildInfoTab();
    QWidget* buildBandsTab();
    QWidget* buildDepartmentsTab();
    QWidget* buildFacilitiesTab();
    QWidget* buildFinancesTab();
    QWidget* buildRecordsTab();
    void loadFormDetails();
    void showFacilities();
    void fillRecords();
    void balanceSheet();
    void follow(const NextScreen& n);

    Byte department_ = 0;
    BrowseGrid bands_;
    // Unlike the widget pointers below, these three have no default initialiser, so the
    // constructor has to set them before tabs(), picLogo() or lblLabelName() is read.
    QTabWidget* stats_;
    QLabel* picLogo_;
    QLabel* lblLabelName_;
    ClickLabel* lblBossR_ = nullptr;
    Grid* flxBands_ = nullptr;
    QListWidget* lstDepartments_ = nullptr;
    ClickLabel* lblDepartmentBossR_ = nullptr;
    // Value-initialised, so every slot is nullptr until the screen is built.
    std::array<QSlider*, 5> sliders_{};
    std::array<QLabel*, 5> counts_{};
    PictureButton* cmdHireFire_ = nullptr;
    QComboBox* cmbFacilities_ = nullptr;
    Grid* flxBusinesses_ = nullptr;
    BrowseGrid facilities_;
    PictureButton* cmdBuild_ = nullptr;
    QTableWidget* flxIncome_ = nullptr;
    QTableWidget* flxExpenditure_ = nullptr;
    QTableWidget* flxChartHistory_ = nullptr;
};

}  // namespace vm::ui
