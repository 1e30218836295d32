// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAboutWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <exception>

#include "core/records/AboutValues.h"
#include "ui/art/Contrast.h"
#include "ui/art/KubaroFonts.h"
#include "ui/common/WindowHints.h"
#include "ui/controls/ClipAnimation.h"
#include "ui/controls/ThypUrl.h"

namespace {

// Builds a small box with a looping clip, a panel with logo, link and version, and a close button.
// The constructor makes the widgets before it calls FormCreate, which plays the clip and fills in
// the version label. Clicks on the link come in through the event filter and go on to the URL
// component. CloseClick and closeEvent each stop the clip, since the box can go away by either
// path.
void PaintDie(QPainter& painter, const QRectF& area, int face) {
  painter.setPen(QPen(QColor(60, 60, 60), 1));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(area, 3, 3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 30, 30));
  // Sizes follow the die: at a width of 17 this is about 2.8, and the dots get a radius of about
  // 1.8. Their positions are given as fractions of the area.
  const qreal pip = area.width() / 6;
  const auto dot = [&](qreal x, qreal y) {
    painter.drawEllipse(QPointF(area.left() + x * area.width(), area.top() + y * area.height()), pip / 1.6, pip / 1.6);
  };
  // The faces build on one another: odd ones have the centre, two and up add one diagonal, four
  // and up the other. A 3 is thus the centre and one diagonal, a 5 the centre and all four
  // corners.
  if (face % 2 == 1) dot(0.5, 0.5);
  if (face >= 2) {
    dot(0.25, 0.25);
    dot(0.75, 0.75);
  }
  if (face >= 4) {
    dot(0.75, 0.25);
    dot(0.25, 0.75);
  }
}

// The product logo: two dice and the name, on a clear background.
QPixmap Logo() {
  QPixmap logo(154, 24);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offsets centre the one-pixel outline on whole pixels, which keeps its straight
  // sides sharp under antialiasing.
  PaintDie(painter, QRectF(2.5, 3.5, 17, 17), 5);
  PaintDie(painter, QRectF(22.5, 3.5, 17, 17), 3);
  QPainterPath name;
  // Added as a path, not drawn as text, so that the letters can have an outline and a filling of
  // different colours; 20 is the baseline.
  name.addText(46, 20, kubaro::fonts::Serif(22, true, true), QStringLiteral("Kubaro!"));
  // The red name reads on a light window; on a dark one it is lightened until it reads there.
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  painter.setPen(QPen(QColor(90, 0, 0), 1));
  painter.setBrush(kubaro::art::Readable(QColor(200, 20, 30), window));
  painter.drawPath(name);
  return logo;
}

QLabel* PanelLabel(const QString& text, const QString& name, QPoint place, QWidget* panel) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(name);
  label->move(place);
  // No layout manages the panel, so a label must be fitted to its text by hand, and again after
  // its font or text changes.
  label->adjustSize();
  return label;
}

}  // namespace

TAboutWindow::TAboutWindow(const kubaro::AboutValues& about, const std::filesystem::path& workingDirectory,
                           std::string& keptVersion, kubaro::UrlOpener& urlOpener, const ErrorReport& reportError,
                           QWidget* parent)
    : QDialog(parent, kubaro::ui::FixedDialogHints()), about_(about), keptVersion_(keptVersion) {
  setObjectName(QStringLiteral("AboutWindow"));
  setWindowTitle(QStringLiteral("Kubaro!"));
  setFont(kubaro::fonts::Plain(11));
  setModal(false);
  // The children sit at fixed coordinates without a layout, so the window keeps one size.
  setFixedSize(290, 204);

  animate1_ = new kubaro::ClipAnimation(this);
  animate1_->setObjectName(QStringLiteral("Animate1"));
  animate1_->setGeometry(48, 8, 192, 48);
  BuildPanel();
  BuildCloseButton();
  // The dialog is its owner and deletes it along with the widgets.
  url_ = new kubaro::ThypUrl(urlOpener, this);
  url_->setObjectName(QStringLiteral("url"));
  FormCreate(workingDirectory, reportError);
}

void TAboutWindow::BuildPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(24, 72, 169, 129);

  auto* image = new QLabel(panel);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(8, 8, 154, 24);
  image->setPixmap(Logo());

  homepage_ = PanelLabel(tr("Kubaro! Homepage"), QStringLiteral("homepage"), {40, 40}, panel);
  QFont link = homepage_->font();
  link.setUnderline(true);
  homepage_->setFont(link);
  QPalette blue = homepage_->palette();
  blue.setColor(QPalette::WindowText, kubaro::art::Readable(Qt::blue, blue.color(QPalette::Window)));
  homepage_->setPalette(blue);
  // The underlined font was set after PanelLabel had measured the text, so the label is measured
  // again.
  homepage_->adjustSize();
  homepage_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no signal for a plain click, so eventFilter watches its mouse events.
  homepage_->installEventFilter(this);
  homepage_->setVisible(*DefaultHomePage != '\0');  // a build without a home page has no link

  PanelLabel(QStringLiteral("Windows95"), QStringLiteral("Label2"), {56, 56}, panel);
  // Starts empty and stays so if FormCreate fails before it reaches the version.
  version_ = PanelLabel(QString(), QStringLiteral("Version"), {59, 81}, panel);
  version_->setTextFormat(Qt::PlainText);  // the stored version is shown as it stands
  PanelLabel(tr("by Hollowmere Games"), QStringLiteral("Label4"), {40, 96}, panel);
}

void TAboutWindow::BuildCloseButton() {
  close_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("&Close"), this);
  close_->setObjectName(QStringLiteral("Close"));
  close_->setGeometry(200, 72, 75, 25);
  // Return presses this button, while Escape goes to reject and changes nothing.
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &TAboutWindow::CloseClick);
}

// Set-up stops at the first step that fails; its error is shown and the box opens all the same.
void TAboutWindow::FormCreate(const std::filesystem::path& workingDirectory, const ErrorReport& reportError) {
  try {
    const auto clip = workingDirectory / ClipFileName;
    // A clip that cannot be opened throws here, which skips the version as well and leaves its
    // label empty.
    animate1_->Open(QString::fromStdString(clip.string()));
    animate1_->Play(1, 10, true);
    // When no version is read, the kept one stays and is the one shown.
    if (auto version = about_.ReadVersion()) keptVersion_ = std::move(*version);
    version_->setText(tr("Version %1").arg(QString::fromStdString(keptVersion_)));
    version_->adjustSize();
  } catch (const std::exception& error) {
    reportError(QString::fromUtf8(error.what()));
  }
}

// The address is fetched anew at each click and must be set before Launch, which opens the one
// last set.
void TAboutWindow::HomePageClick() {
  url_->SetUrl(QString::fromStdString(about_.HomePage()));
  url_->Launch();
}

void TAboutWindow::CloseClick() {
  animate1_->Stop();
  // Hiding sends no close event, so closeEvent would not have stopped the clip.
  hide();
}

// QDialog calls this for Escape; the empty body keeps the box open.
void TAboutWindow::reject() {}

void TAboutWindow::closeEvent(QCloseEvent* event) {
  animate1_->Stop();
  // Accepted here without calling QDialog's own handler, which would go through reject and, with
  // the box still visible, refuse to close.
  event->accept();
}

bool TAboutWindow::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, since only a mouse event may be read as one.
  if (watched == homepage_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    HomePageClick();
    // The release is used up here and does not reach the label.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
