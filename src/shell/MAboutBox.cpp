/*
 * Builds the About box in code and keeps its look in step with the screen and the palette. The
 * constructor lets Form create the widgets, fills in the program's name and version, then runs
 * updateBanner and updateText once each and connects them to the watcher's signals for later
 * changes. A mouse click on the toolkit notice arrives through the label's link signal and a key
 * press through the event filter; both end in the same slot.
 */
#include "shell/MAboutBox.h"

#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kAboutSideMargin = 10;

} // namespace

// Holds plain pointers only: the widgets are children of the dialog, which deletes them.
struct MAboutBox::Form
{
    QLabel* banner = nullptr;
    QLabel* name = nullptr;
    QLabel* label = nullptr;
    QLabel* version = nullptr;
    QLabel* ovCopyright = nullptr;
    QLabel* qtLabel = nullptr;
    QLabel* digiaCopyright = nullptr;
    QPushButton* pushButton = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->resize(500, 205);
        // Takes the pointer by reference so that one call both creates the label and fills the
        // member. The object name matters for qtLabel, whose slot is found by it.
        auto make = [dialog](QLabel*& label, const char* objectName) {
            label = new QLabel(dialog);
            label->setObjectName(QLatin1String(objectName));
        };
        auto* layout = new QVBoxLayout(dialog);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        // The banner touches the left, top and right edges; only the bottom keeps the style's
        // margin, read here before the call replaces it. The rows below bring their own side
        // margins.
        layout->setContentsMargins(0, 0, 0, layout->contentsMargins().bottom());

        make(banner, "banner");
        layout->addWidget(banner);

        auto* titleRow = new QHBoxLayout();
        titleRow->setContentsMargins(kAboutSideMargin, 0, kAboutSideMargin, 0);
        make(name, "name");
        make(label, "label");
        make(version, "version");
        for (QLabel* part : {name, label, version}) {
            part->setAlignment(Qt::AlignCenter);
            titleRow->addWidget(part);
        }
        titleRow->addStretch();
        layout->addLayout(titleRow);
        layout->addStretch();

        auto* bottomRow = new QHBoxLayout();
        bottomRow->setContentsMargins(kAboutSideMargin, 0, kAboutSideMargin, 0);
        auto* notices = new QVBoxLayout();
        make(ovCopyright, "ovCopyright");
        make(qtLabel, "qtLabel");
        make(digiaCopyright, "digiaCopyright");
        qtLabel->setTextFormat(Qt::RichText);
        for (QLabel* notice : {ovCopyright, qtLabel, digiaCopyright})
            notices->addWidget(notice);
        bottomRow->addLayout(notices);
        bottomRow->addStretch();
        auto* buttonColumn = new QVBoxLayout();
        // The expanding spacer takes up the spare height and holds the button at the bottom of its
        // column, level with the last notice.
        buttonColumn->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
        pushButton = new QPushButton(dialog);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        buttonColumn->addWidget(pushButton);
        bottomRow->addLayout(buttonColumn);
        layout->addLayout(bottomRow);

        label->setText(QStringLiteral(" - "));
        ovCopyright->setText(MAboutBox::tr("Copyright \u00A9 Orvanta Software.  All rights reserved."));
        // The link target is not a real address. It only makes the label emit linkActivated, since
        // a QLabel does not open links by itself unless told to.
        qtLabel->setText(MAboutBox::tr(
            "<html><head/><body><p>This software uses the <a href=\"Qt\"><span style=\" text-decoration: underline; "
            "color:#808080;\">Qt toolkit</span></a> under the GNU LGPL version 3.</p></body></html>"));
        digiaCopyright->setText(MAboutBox::tr("Qt is Copyright \u00A9 The Qt Company Ltd. and other contributors."));
        pushButton->setText(MAboutBox::tr("OK"));
        QObject::connect(pushButton, &QPushButton::clicked, dialog, &QDialog::accept);
    }
};

MAboutBox::MAboutBox(QWidget* parent)
    : MFixedSizeDialog(parent), ui(std::make_unique<Form>())
{
    watcher = new MSystemWatcher(this, this);
    logo = QIcon(QStringLiteral(":/AppSpecific/res/AboutBoxLogo.svg"));
    ui->setupUi(this);
    // Connects on_qtLabel_linkActivated to the child named "qtLabel". It has to follow setupUi,
    // which creates and names that child; renaming the label or the slot alone would silently
    // break the link.
    QMetaObject::connectSlotsByName(this);

    const QString fullName = globalObject.programInfo.m_trFullName;
    setWindowTitle(tr("About %1").arg(fullName));
    ui->name->setText(fullName);
    ui->version->setText(versionText());

    // The banner's pixmap has a part in the size hint, so it must be set before the dialog is
    // sized from that hint below.
    updateBanner();
    connect(watcher, &MSystemWatcher::devicePixelRatioChanged, this, &MAboutBox::updateBanner);
    updateText();
    connect(watcher, &MSystemWatcher::paletteChanged, this, &MAboutBox::updateText);

    // A label takes no focus by default. With this policy Tab and a click reach the notice, and
    // the filter can then answer its keys.
    ui->qtLabel->setFocusPolicy(Qt::StrongFocus);
    ui->qtLabel->installEventFilter(this);
    ui->qtLabel->setAccessibleName(tr("About Qt"));

    // Return closes the box; on the toolkit notice it would open another.
    ui->pushButton->setDefault(true);
    ui->pushButton->setFocus();

    resize(sizeHint());
    // The resize may have made the dialog wider than the banner's own width, so the logo is
    // rendered again at the final width.
    updateBanner();
}

// Defined here, where Form is complete, because the unique_ptr must be able to delete it.
MAboutBox::~MAboutBox() = default;

QString MAboutBox::versionText()
{
    const ProgramInfo& info = globalObject.programInfo;
    QString text = tr("Version %1").arg(info.m_version.print(2).toQString());
    const QString architecture = info.buildArchitecture();
    if (!architecture.isEmpty())
        text += QStringLiteral(" (") + architecture + QLatin1Char(')');
    return text;
}

void MAboutBox::on_qtLabel_linkActivated(const QString&)
{
    QMessageBox::aboutQt(this, tr("About Qt"));
}

void MAboutBox::updateText()
{
    for (QLabel* notice : {ui->ovCopyright, ui->qtLabel, ui->digiaCopyright}) {
        // Starts from the application's palette, not the label's own, which still holds the colour
        // set by the previous call and would hide a scheme change.
        QPalette palette = QApplication::palette(notice);
        palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(palette.color(QPalette::PlaceholderText)));
        notice->setPalette(palette);
    }
}

void MAboutBox::updateBanner()
{
    QSizeF size(bannerSize);
    // The banner only grows, both sides by the same factor: at a dialog width of 1070 the 535 x
    // 115 size doubles to 1070 x 230, while at 500 it stays as it is.
    if (size.width() < width())
        size *= double(width()) / size.width();
    ui->banner->setPixmap(logo.pixmap(size.toSize(), devicePixelRatioF(), QIcon::Normal, QIcon::Off));
}

bool MAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->qtLabel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The slot ignores its link argument, so an empty string will do. Returning true ends
            // the key press here; otherwise Return would travel on to the dialog and press the
            // default button.
            on_qtLabel_linkActivated(QString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
