/*
 * Asks for a grid printout's title, margins, orientation, copies and page numbers in a modal
 * OK/Cancel dialog. Margin boxes start from a default-constructed GridPrintOptions, so they follow
 * its defaults, and the title from the caller's text. Options returns title, margins and the
 * page-number choice as GridPrintOptions, while ApplyTo writes orientation and copy count straight
 * onto a QPrinter; between them they carry every choice the dialog shows.
 */
#include "ui/reports/frm_grid_print_setup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "settings/ansi_text.h"

namespace pontaro {
namespace {

// Each margin box takes 0 to 50 mm; a starting value outside that range is clamped by the spin
// box.
QDoubleSpinBox* MarginBox(QWidget* parent, const char* name, double value) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0, 50);
  box->setSuffix(QStringLiteral(" mm"));
  box->setValue(value);
  return box;
}

}  // namespace

frmGridPrintSetup::frmGridPrintSetup(const std::string& title, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGridPrintSetup"));
  setWindowTitle(QStringLiteral("Print Grid"));
  const GridPrintOptions defaults;
  auto* form = new QFormLayout(this);

  txtTitle_ = new QLineEdit(ToQString(title), this);
  txtTitle_->setObjectName(QStringLiteral("txtTitle"));
  form->addRow(QStringLiteral("&Title"), txtTitle_);
  txtLeft_ = MarginBox(this, "txtLeft", defaults.left_mm);
  form->addRow(QStringLiteral("&Left margin"), txtLeft_);
  txtTop_ = MarginBox(this, "txtTop", defaults.top_mm);
  form->addRow(QStringLiteral("To&p margin"), txtTop_);
  txtBottom_ = MarginBox(this, "txtBottom", defaults.bottom_mm);
  form->addRow(QStringLiteral("&Bottom margin"), txtBottom_);

  auto* orientation = new QHBoxLayout;
  optPortrait_ = new QRadioButton(QStringLiteral("P&ortrait"), this);
  optPortrait_->setObjectName(QStringLiteral("optPortrait"));
  // Portrait is the starting choice; both buttons have this dialog as parent, so Qt makes them
  // exclusive.
  optPortrait_->setChecked(true);
  optLandscape_ = new QRadioButton(QStringLiteral("L&andscape"), this);
  optLandscape_->setObjectName(QStringLiteral("optLandscape"));
  orientation->addWidget(optPortrait_);
  orientation->addWidget(optLandscape_);
  form->addRow(QStringLiteral("Orientation"), orientation);

  txtCopies_ = new QSpinBox(this);
  txtCopies_->setObjectName(QStringLiteral("txtCopies"));
  // Copies run from 1 to 99 and start at 1, the spin box minimum.
  txtCopies_->setRange(1, 99);
  form->addRow(QStringLiteral("&Copies"), txtCopies_);
  chkPageNumbers_ = new QCheckBox(QStringLiteral("Page &numbers"), this);
  chkPageNumbers_->setObjectName(QStringLiteral("chkPageNumbers"));
  chkPageNumbers_->setChecked(true);
  form->addRow(chkPageNumbers_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

GridPrintOptions frmGridPrintSetup::Options() const {
  GridPrintOptions options;
  options.title = ToAnsi(txtTitle_->text());
  // header_rows is fixed at one; the dialog has no control for it.
  options.header_rows = 1;
  // Margins are read in millimetres as the boxes show them: 12.5 in the left box gives left_mm
  // 12.5.
  options.left_mm = txtLeft_->value();
  options.top_mm = txtTop_->value();
  options.bottom_mm = txtBottom_->value();
  options.page_numbers = chkPageNumbers_->isChecked();
  return options;
}

void frmGridPrintSetup::ApplyTo(QPrinter& printer) const {
  // Only Landscape's state is read; with Portrait checked it is off, so portrait is set.
  printer.setPageOrientation(optLandscape_->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
  printer.setCopyCount(txtCopies_->value());
}

}  // namespace pontaro
