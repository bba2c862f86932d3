#include "dialog.h"

#include "date_picker.h"
#include "focus_mark.h"
#include "message_box.h"
#include "ole_date_time.h"
#include "program_text.h"
#include "win_app.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>
#include <climits>

namespace {

// The user's long or short date format; the short one with the whole year.
QString DateFormat(const QLocale& locale, unsigned style)
{
    return (style & DTS_LONGDATEFORMAT) ? locale.dateFormat(QLocale::LongFormat)
                                        : ShortDateFormat(locale);
}

// A group box as the Fusion style draws it, with its frame drawn in a few solid fills: the style
// stretches a translucent picture over the whole box, which costs as much as the rest of a
// window's controls together, at every repaint of anything inside the box. Other styles draw it
// themselves.
class GroupBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const auto* proxy = qobject_cast<const QProxyStyle*>(style());
        if ((proxy ? proxy->baseStyle() : style())->name() != QLatin1String("fusion")) {
            QGroupBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        DrawFrame(painter, option);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }

private:
    // The colour of over laid on under with the given opacity (0 to 255).
    static QColor Blend(const QColor& under, const QColor& over, int alpha)
    {
        const auto mix
            = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
        return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()),
            mix(under.blue(), over.blue()));
    }

    // Where and in which colours the style's picture lies: below the title, a grey line around a
    // faintly darker inside with a shade along its inner edge.
    void DrawFrame(QPainter& painter, const QStyleOptionGroupBox& option) const
    {
        constexpr int kTopMargin = 3;
        QRect frame
            = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        int top = kTopMargin; // below the title, when there is one
        if (!title().isEmpty() || isCheckable()) {
            top += std::max(
                style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                option.fontMetrics.height());
        }
        frame.setTop(frame.top() + top);
        const QColor window = palette().color(QPalette::Window);
        const QRect outer = frame.adjusted(1, 1, 0, 0);
        painter.fillRect(outer.adjusted(1, 1, -1, -1), Blend(window, Qt::black, 3));
        painter.setPen(Blend(window, Qt::black, 8));
        painter.drawRect(outer.adjusted(1, 1, -2, -2));
        painter.setPen(Blend(window, QColor(0x75, 0x75, 0x75), 0x32));
        painter.drawLine(outer.left() + 1, outer.top(), outer.right() - 1, outer.top());
        painter.drawLine(outer.left() + 1, outer.bottom(), outer.right() - 1, outer.bottom());
        painter.drawLine(outer.left(), outer.top() + 1, outer.left(), outer.bottom() - 1);
        painter.drawLine(outer.right(), outer.top() + 1, outer.right(), outer.bottom() - 1);
    }
};

// A picker's drop-down calendar opens under the picker, lined up with the picker's right edge,
// and stays on the screen. The drop-down is made only when it first opens.
class RightAlignedDropDown : public QObject
{
public:
    explicit RightAlignedDropDown(QWidget* picker) : QObject(picker)
    {
        picker->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched == parent()) {
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            auto* popup = static_cast<QWidget*>(watched);
            if (popup->isWindow())
                AlignRight(popup);
        }
        return false;
    }

private:
    static void AlignRight(QWidget* popup)
    {
        const QWidget* picker = popup->parentWidget();
        int left = picker->mapToGlobal(QPoint(picker->width() - popup->width(), 0)).x();
        if (const QScreen* screen = picker->screen())
            left = std::max(left, screen->availableGeometry().left());
        popup->move(left, popup->y());
    }
};

// Thrown by a failed exchange to skip the exchanges after it.
struct ExchangeFailed
{ };

const QString kCalendarViewName = QStringLiteral("qt_calendar_calendarview");
// The style shows no focus on such a control: the dialog's focus mark does.
constexpr char kNeedsFocusMark[] = "velmoraNeedsFocusMark";

// A date value is a calendar day and a time of day on no time zone's clock. The widgets hold it
// as UTC, which has no gaps: in the local zone, the midnight of a day whose summer time starts
// at 00:00 does not exist and a widget would refuse it.
QDateTime ToQt(const COleDateTime& value)
{
    return QDateTime(QDate(value.GetYear(), value.GetMonth(), value.GetDay()),
        QTime(value.GetHour(), value.GetMinute(), value.GetSecond()), Qt::UTC);
}

COleDateTime FromQt(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    return COleDateTime(
        date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

// Whether a control that offers the days first to last can show the value; one it cannot show
// leaves it as it was.
bool Showable(const COleDateTime& value, const QDate& first, const QDate& last)
{
    if (value.GetStatus() != COleDateTime::valid)
        return false;
    const QDate day(value.GetYear(), value.GetMonth(), value.GetDay());
    return day >= first && day <= last;
}

// The keys that move a calendar's selection: arrows, pages, the month's first and last day.
bool MovesInACalendar(const QEvent& event)
{
    switch (static_cast<const QKeyEvent&>(event).key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

template<class Widget> Widget* Control(CDataExchange* pDX, int id)
{
    return static_cast<Widget*>(pDX->m_pDlgWnd->GetDlgItem(id));
}

} // namespace

int ButtonTextPadding(const QPushButton& button)
{
    const QStyle* style = button.style();
    return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button)
        + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
}

void CDataExchange::Fail()
{
    throw ExchangeFailed {};
}

bool ScanInt(const QString& text, int& value)
{
    const QString head = text.left(63);
    qsizetype at = 0;
    while (at < head.size() && head[at].isSpace())
        ++at;
    bool negative = false;
    if (at < head.size() && (head[at] == '+' || head[at] == '-'))
        negative = head[at++] == '-';
    long long number = 0;
    const qsizetype firstDigit = at;
    for (; at < head.size() && head[at] >= '0' && head[at] <= '9'; ++at) {
        number = number * 10 + (head[at].unicode() - '0');
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false; // beyond int, whatever follows
    }
    if (at == firstDigit)
        return false;
    if (negative)
        number = -number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    value = static_cast<int>(number);
    return true;
}

void DDX_Check(CDataExchange* pDX, int id, BOOL& value)
{
    auto* box = Control<QCheckBox>(pDX, id);
    if (pDX->m_bSaveAndValidate) {
        value = box->isChecked() ? TRUE : FALSE;
    } else {
        const QSignalBlocker quiet(box);
        box->setChecked(value == TRUE);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    QWidget* widget = pDX->m_pDlgWnd->GetDlgItem(id);
    CWnd control;
    control.Attach(widget);
    if (!pDX->m_bSaveAndValidate) {
        const QSignalBlocker quiet(widget);
        control.SetWindowText(QString::number(value));
        return;
    }
    if (ScanInt(control.GetWindowText(), value))
        return;
    AfxMessageBox(
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "Please enter an integer.")), MB_ICONEXCLAMATION);
    pDX->m_pDlgWnd->FocusAfterPrompt(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    pDX->Fail();
}

// The strings a dialog exchanges are the program's own texts, so they are shown translated; the
// text read back is the one shown.
void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    CWnd control;
    control.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
    if (pDX->m_bSaveAndValidate)
        value = control.GetWindowText().toStdString();
    else
        control.SetWindowText(ProgramText(value));
}

void DDX_Radio(CDataExchange* pDX, int id, int& index)
{
    const std::vector<QRadioButton*> group = pDX->m_pDlgWnd->RadioGroup(id);
    if (pDX->m_bSaveAndValidate) {
        index = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            if (group[i]->isChecked())
                index = static_cast<int>(i);
        }
        return;
    }
    QButtonGroup* buttons = group.front()->group();
    buttons->setExclusive(false); // so that -1 can clear them all
    for (size_t i = 0; i < group.size(); ++i) {
        const QSignalBlocker quiet(group[i]);
        group[i]->setChecked(static_cast<int>(i) == index);
    }
    buttons->setExclusive(true);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int id, COleDateTime& value)
{
    auto* picker = Control<DatePicker>(pDX, id);
    if (pDX->m_bSaveAndValidate) {
        value = FromQt(picker->dateTime());
        return;
    }
    if (!Showable(value, picker->minimumDate(), picker->maximumDate()))
        return;
    // A picker that shows the date already is left as it is: setting it again formats it anew.
    const QDateTime shown = ToQt(value);
    if (picker->Shows(shown))
        return;
    const QSignalBlocker quiet(picker);
    picker->SetDateTime(shown);
}

void DDX_MonthCalCtrl(CDataExchange* pDX, int id, COleDateTime& value)
{
    auto* calendar = Control<QCalendarWidget>(pDX, id);
    if (pDX->m_bSaveAndValidate) {
        const QDate selected = calendar->selectedDate();
        value.SetDate(selected.year(), selected.month(), selected.day());
        return;
    }
    if (!Showable(value, calendar->minimumDate(), calendar->maximumDate()))
        return;
    // Selecting the day a calendar already has would turn it back to that day's month, away
    // from the month the user has paged to.
    const QDate day = ToQt(value).date();
    if (calendar->selectedDate() == day)
        return;
    const QSignalBlocker quiet(calendar);
    calendar->setSelectedDate(day);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (!control.GetSafeHwnd())
        control.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_template(dialogTemplate)
{
    QFont font(QString::fromLatin1(dialogTemplate.fontFamily), dialogTemplate.fontPointSize);
    // Pinned, so that the layout does not follow whichever sans font is installed.
    font.setFamilies(
        { QString::fromLatin1(dialogTemplate.fontFamily), QStringLiteral("DejaVu Sans") });
    setFont(font);
    m_baseUnits = BaseUnits(this->font());
    setWindowTitle(ProgramText(dialogTemplate.caption));
    // A top-level window of its own until DoModal gives it an owner; never a maximise button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogTemplate.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    connect(qApp, &QApplication::focusChanged, this, &CDialog::OnFocusChanged);
}

CDialog::~CDialog()
{
    // The controls die with the QWidget base, after this class: they must not reach it then.
    qApp->disconnect(this);
    for (const auto& [id, control] : m_controls) {
        if (control)
            control->disconnect(this);
    }
}

// The average width of the font's letters and its height, in pixels.
QSize CDialog::BaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const double charWidth = metrics.horizontalAdvance(QStringLiteral(
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        / 52.0;
    return QSize(qRound(charWidth), metrics.height());
}

QRect CDialog::DialogUnitsToPixels(int x, int y, int cx, int cy) const
{
    const int baseX = m_baseUnits.width();
    const int baseY = m_baseUnits.height();
    return QRect(x * baseX / 4, y * baseY / 8, cx * baseX / 4, cy * baseY / 8);
}

void CDialog::SetMenuBar(QMenuBar* menuBar)
{
    m_menuBar = menuBar;
    m_menuBar->setParent(this);
}

void CDialog::Create()
{
    if (m_created)
        return;
    m_created = true;
    if (m_menuBar)
        m_menuBarHeight = m_menuBar->sizeHint().height();
    const QRect client = DialogUnitsToPixels(0, 0, m_template.cx, m_template.cy);
    setFixedSize(client.width(), client.height() + m_menuBarHeight);
    CreateControls();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, client.width(), m_menuBarHeight);
    // TRUE asks for the focus on the first tab stop. Otherwise the focus stays where
    // OnInitDialog put it, or with the window itself, where keys reach no control until Tab or
    // a click puts it on one.
    if (OnInitDialog())
        FocusNextTabStop(nullptr, true);
    else if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
}

int CDialog::DoModal()
{
    // A dialog made without a parent belongs to the main window, which waits while it is open.
    CDialog* owner = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
    if (!parentWidget() && owner && owner != this)
        setParent(owner, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    m_ended = false;
    Create();
    if (m_ended) // ended while it was set up, by a key in a message box of OnInitDialog
        return result();
    QWidget* ownerWindow = parentWidget();
    if (!ownerWindow)
        return RunAsMainWindow();
    setModal(true); // before the first show, or the window is not registered as modal
    show();
    activateWindow();
    const int answer = exec();
    // A closed modal does not give the activation back by itself.
    QApplication::setActiveWindow(ownerWindow->window());
    return answer;
}

// A main window is an ordinary window, with a taskbar button: not modal, not transient.
int CDialog::RunAsMainWindow()
{
    show();
    activateWindow();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    return result();
}

void CDialog::done(int result)
{
    m_ended = true;
    QDialog::done(result);
}

void CDialog::SetDateRange(int id, const COleDateTime& first, const COleDateTime& last)
{
    const QDate from(first.GetYear(), first.GetMonth(), first.GetDay());
    const QDate to(last.GetYear(), last.GetMonth(), last.GetDay());
    QWidget* control = GetDlgItem(id);
    // A picker's drop-down calendar is made when it first opens, with the picker's range.
    if (auto* picker = qobject_cast<QDateTimeEdit*>(control))
        picker->setDateRange(from, to);
    else if (auto* calendar = qobject_cast<QCalendarWidget*>(control))
        calendar->setDateRange(from, to);
}

BOOL CDialog::OnInitDialog()
{
    return UpdateData(FALSE);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const ExchangeFailed&) {
        return FALSE;
    }
    return TRUE;
}

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void CDialog::SetAccessibleName(int id, const QString& name, const QString& toolTip)
{
    QWidget* control = GetDlgItem(id);
    control->setAccessibleName(name);
    control->setToolTip(toolTip);
    if (auto* calendar = qobject_cast<QCalendarWidget*>(control)) {
        if (auto* view = calendar->findChild<QAbstractItemView*>(kCalendarViewName))
            view->setAccessibleName(name);
    }
}

int CDialog::GetDlgCtrlID(const QWidget* widget) const
{
    for (const auto& [id, control] : m_controls) {
        if (control && (control == widget || control->isAncestorOf(widget)))
            return id;
    }
    return 0;
}

std::vector<QRadioButton*> CDialog::RadioGroup(int firstId) const
{
    std::vector<QRadioButton*> group;
    bool inGroup = false;
    for (const ControlTemplate& control : m_template.controls) {
        if (inGroup && (control.style & WS_GROUP))
            break;
        if (control.id == firstId)
            inGroup = true;
        if (inGroup && control.kind == ControlKind::RadioButton)
            group.push_back(static_cast<QRadioButton*>(GetDlgItem(control.id)));
    }
    return group;
}

// The next control with a tab stop in the template's order, counted from the control that has
// the focus, also one without a tab stop of its own: Tab from a radio button reached by its key
// goes on from the radio button's place. From no control, the first or the last.
void CDialog::FocusNextTabStop(QWidget* from, bool forward)
{
    const std::span<const ControlTemplate> controls = m_template.controls;
    const int count = static_cast<int>(controls.size());
    const int fromId = from && from != this ? GetDlgCtrlID(from) : 0;
    if (from && from != this && !fromId) {
        focusNextPrevChild(forward); // a widget of the dialog's own, outside the template
        return;
    }
    int at = forward ? -1 : count;
    for (int i = 0; fromId && i < count; ++i) {
        if (controls[static_cast<size_t>(i)].id == fromId)
            at = i;
    }
    for (int step = 1; step <= count; ++step) {
        const int index = ((at + (forward ? step : -step)) % count + count) % count;
        const ControlTemplate& control = controls[static_cast<size_t>(index)];
        QWidget* widget = control.id != -1 ? GetDlgItem(control.id) : nullptr;
        if ((control.style & WS_TABSTOP) && widget && widget->isVisibleTo(this)
            && widget->isEnabled()) {
            widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void CDialog::CreateControls()
{
    QWidget* previousTabStop = nullptr;
    QButtonGroup* radioGroup = nullptr;
    std::vector<QWidget*> groupBoxes;
    std::vector<std::pair<QWidget*, const ControlTemplate*>> created;
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control);
        const QRect place = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
        widget->setGeometry(place.translated(0, m_menuBarHeight));
        created.emplace_back(widget, &control);
        if (control.id != -1)
            m_controls[control.id] = widget;
        if (control.kind == ControlKind::RadioButton) {
            if (!radioGroup || (control.style & WS_GROUP))
                radioGroup = new QButtonGroup(this);
            radioGroup->addButton(static_cast<QRadioButton*>(widget));
        } else if (control.style & WS_GROUP) {
            radioGroup = nullptr;
        }
        if (control.kind == ControlKind::GroupBox)
            groupBoxes.push_back(widget);
        if (control.kind == ControlKind::MonthCalendar
            || control.kind == ControlKind::DefaultPushButton) {
            widget->setProperty(kNeedsFocusMark, true);
            if (!m_focusMark)
                m_focusMark = new FocusMark(this);
        }
        if (control.style & WS_TABSTOP) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        } else if (widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocusPolicy(Qt::ClickFocus); // reached by click or by the program, not Tab
        }
        ConnectNotifications(widget, control);
    }
    // Group boxes are drawn behind the controls they frame.
    for (QWidget* box : groupBoxes)
        box->lower();
    for (const auto& [widget, control] : created)
        FitText(widget, *control);
}

// The template's sizes come from another system's fonts and from English: a check box, radio
// button, label or push button whose text needs more room grows into free space beside it. It
// grows first as its text is aligned (to the right; to the left for text before the box; to
// both sides for centred text and buttons), else to whichever side has the room. A text that
// fits keeps its control exactly where the template puts it.
void CDialog::FitText(int id)
{
    for (const ControlTemplate& control : m_template.controls) {
        if (control.id != id)
            continue;
        QWidget* widget = GetDlgItem(id);
        const QRect place = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
        widget->setGeometry(place.translated(0, m_menuBarHeight));
        FitText(widget, control);
        return;
    }
}

void CDialog::FitText(QWidget* widget, const ControlTemplate& control)
{
    int needed = 0;
    const bool button = qobject_cast<QPushButton*>(widget) != nullptr;
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        needed = widget->sizeHint().width();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        needed = label->fontMetrics().horizontalAdvance(label->text());
    } else if (auto* push = qobject_cast<QPushButton*>(widget); push && !push->text().isEmpty()) {
        needed = push->fontMetrics().horizontalAdvance(QString(push->text()).remove(u'&'))
            + ButtonTextPadding(*push);
    }
    const int extra = needed - widget->width();
    if (extra <= 0)
        return;
    const QRect place = widget->geometry();
    const QRect right = place.adjusted(0, 0, extra, 0);
    const QRect left = place.adjusted(-extra, 0, 0, 0);
    const QRect both = place.adjusted(-extra / 2, 0, extra - extra / 2, 0);
    const QRect preferred = (control.style & BS_LEFTTEXT) ? left
        : (button || (control.style & SS_CENTER))         ? both
                                                          : right;
    for (const QRect& candidate : { preferred, right, left, both }) {
        if (HasRoomFor(widget, candidate)) {
            widget->setGeometry(candidate);
            return;
        }
    }
    widget->setGeometry(preferred);
}

// Whether the place is inside the dialog, inside the frame of each group box the widget stands
// in, and clear of every other control.
bool CDialog::HasRoomFor(const QWidget* widget, const QRect& place) const
{
    if (!rect().contains(place))
        return false;
    for (const QWidget* other : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == widget || other == m_menuBar || other->isWindow())
            continue;
        const QRect area = other->geometry();
        if (qobject_cast<const QGroupBox*>(other)) {
            if (area.contains(widget->geometry()) && !area.contains(place))
                return false;
        } else if (area.intersects(place)) {
            return false;
        }
    }
    return true;
}

QPushButton* CDialog::OwnerDrawnButton(int)
{
    return new QPushButton(this);
}

QWidget* CDialog::CreateControl(const ControlTemplate& control)
{
    const QString text = ProgramText(control.text);
    const Qt::Alignment textAlignment
        = (control.style & SS_CENTER) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    switch (control.kind) {
    case ControlKind::DatePicker: {
        auto* picker = new DatePicker(DateFormat(locale(), control.style), this);
        picker->setTimeSpec(Qt::UTC); // see ToQt
        picker->setCalendarPopup(true);
        if (control.style & DTS_RIGHTALIGN)
            new RightAlignedDropDown(picker);
        return picker;
    }
    case ControlKind::MonthCalendar: {
        auto* calendar = new QCalendarWidget(this);
        calendar->setGridVisible(false);
        calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        calendar->setVerticalHeaderFormat((control.style & MCS_WEEKNUMBERS)
                ? QCalendarWidget::ISOWeekNumbers
                : QCalendarWidget::NoVerticalHeader);
        // The month arrows show only a picture; a screen reader says what they do.
        const std::pair<const char*, const char*> arrows[] = {
            { "qt_calendar_prevmonth", QT_TRANSLATE_NOOP("Velmora", "Previous month") },
            { "qt_calendar_nextmonth", QT_TRANSLATE_NOOP("Velmora", "Next month") },
        };
        for (const auto& [objectName, name] : arrows) {
            if (auto* arrow = calendar->findChild<QWidget*>(QString::fromLatin1(objectName)))
                arrow->setAccessibleName(ProgramText(name));
        }
        return calendar;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::OwnerDrawButton: {
        QPushButton* button = control.kind == ControlKind::OwnerDrawButton
            ? OwnerDrawnButton(control.id)
            : new QPushButton(this);
        button->setParent(this);
        button->setText(text);
        // Enter presses the default button, not the one that has the focus.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::RadioButton:
        // Exclusive by the group's QButtonGroup; auto-exclusive too, as a screen reader then
        // calls it a radio button.
        return new QRadioButton(text, this);
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        if (control.style & BS_LEFTTEXT)
            box->setLayoutDirection(Qt::RightToLeft);
        return box;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(control.style & ES_READONLY);
        edit->setAlignment(textAlignment);
        return edit;
    }
    case ControlKind::ListBox: {
        // The dialog gives it its model; rows of one height let a list of any length open and
        // scroll at once.
        auto* list = new QListView(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        return list;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(text, this);
        label->setAlignment(textAlignment);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::GroupBox: {
        auto* box = new GroupBox(text, this);
        box->setAlignment(Qt::AlignHCenter);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    }
    return new QWidget(this);
}

void CDialog::ConnectNotifications(QWidget* widget, const ControlTemplate& control)
{
    const int id = control.id;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id); });
    } else if (auto* picker = qobject_cast<QDateTimeEdit*>(widget)) {
        connect(picker, &QDateTimeEdit::dateTimeChanged, this,
            [this, id] { OnNotify(DTN_DATETIMECHANGE, id); });
    } else if (auto* calendar = qobject_cast<QCalendarWidget*>(widget)) {
        connect(calendar, &QCalendarWidget::selectionChanged, this,
            [this, id] { OnNotify(MCN_SELCHANGE, id); });
        connect(
            calendar, &QCalendarWidget::clicked, this, [this, id] { OnNotify(MCN_SELECT, id); });
        // Keys arrive at the view of the days, the mouse at its viewport.
        if (auto* view = calendar->findChild<QAbstractItemView*>(kCalendarViewName)) {
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);
        }
    }
}

// Watched: the calendars' days, for keys and the mouse.
bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // Released over the days: the selection changes after this, then the day is picked.
        if (const int id = CalendarIdOf(widget))
            OnNotify(NM_RELEASEDCAPTURE, id);
        break;
    case QEvent::KeyPress:
        // A day reached by a key is a picked day, picked before the selection moves to it.
        if (const int id = CalendarIdOf(widget); id && MovesInACalendar(*event))
            OnNotify(MCN_SELECT, id);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

int CDialog::CalendarIdOf(const QWidget* widget) const
{
    const int id = GetDlgCtrlID(widget);
    return id && qobject_cast<QCalendarWidget*>(GetDlgItem(id)) ? id : 0;
}

void CDialog::FocusAfterPrompt(QWidget* control)
{
    m_focusWhenLeft = nullptr;
    if (QApplication::focusWidget() == control)
        NotifyFocusGained(control);
    else
        control->setFocus(Qt::OtherFocusReason);
}

void CDialog::NotifyFocusGained(QWidget* widget)
{
    const int id = GetDlgCtrlID(widget);
    if (id && qobject_cast<QLineEdit*>(GetDlgItem(id)))
        OnNotify(EN_SETFOCUS, id);
    else if (id)
        OnNotify(NM_SETFOCUS, id);
}

void CDialog::OnFocusChanged(QWidget* old, QWidget* now)
{
    const bool fromHere = old && old->window() == this;
    const bool toHere = now && now->window() == this;
    if (m_focusMark && (fromHere || toHere)) {
        const int id = toHere ? GetDlgCtrlID(now) : 0;
        const bool needed = id && GetDlgItem(id)->property(kNeedsFocusMark).toBool();
        m_focusMark->Frame(needed ? now : nullptr);
    }
    // Leaving the window (another window, a message box, closing) and coming back to the same
    // control move the focus between no two controls: nothing is validated on the way out, and
    // the interval box keeps its text on the way back.
    if (fromHere && !toHere) {
        m_focusWhenLeft = old;
        return;
    }
    if (toHere && !fromHere && now == m_focusWhenLeft)
        return;
    if (fromHere) {
        const int id = GetDlgCtrlID(old);
        if (id && qobject_cast<QLineEdit*>(GetDlgItem(id)))
            OnNotify(EN_KILLFOCUS, id);
    }
    if (toHere)
        NotifyFocusGained(now);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // The table is the main window's: another dialog of the program keeps its keys its own.
    if (CWinApp* app = AfxGetApp();
        app && app->m_pMainWnd == this && app->ProcessMessageFilter(MSGF_DIALOGBOX, msg))
        return TRUE;
    if (msg->message == WM_SYSKEYDOWN && msg->wParam == VK_SPACE) {
        ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
        return TRUE;
    }
    // F10 opens the first menu, as in other Linux programs.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F10 && msg->modifiers == Qt::NoModifier
        && m_menuBar && !m_menuBar->actions().isEmpty()) {
        m_menuBar->setActiveAction(m_menuBar->actions().front());
        return TRUE;
    }
    if (msg->wParam == VK_TAB && msg->message == WM_KEYDOWN
        && (msg->modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
        FocusNextTabStop(QApplication::focusWidget(), !(msg->modifiers & Qt::ShiftModifier));
        return TRUE;
    }
    return FALSE;
}

void CDialog::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialog::OnSysCommand(unsigned id, long /*param*/)
{
    switch (id & 0xFFF0) {
    case SC_MINIMIZE:
        showMinimized();
        break;
    case SC_CLOSE:
        OnCancel();
        break;
    default:
        break;
    }
}

void CDialog::AppendSystemMenuItem(int id, const QString& text)
{
    m_systemMenuItems.emplace_back(id, text);
}

void CDialog::ShowSystemMenu(const QPoint& globalPosition)
{
    QMenu menu(this);
    menu.addAction(ProgramText(QT_TRANSLATE_NOOP("Velmora", "Mi&nimize")), this,
        [this] { OnSysCommand(SC_MINIMIZE, 0); });
    menu.addAction(
        ProgramText(QT_TRANSLATE_NOOP("Velmora", "&Close")) + QLatin1Char('\t') + KeyText("Alt+F4"),
        this, [this] { OnSysCommand(SC_CLOSE, 0); });
    for (const auto& [id, text] : m_systemMenuItems) {
        if (id == 0)
            menu.addSeparator();
        else
            menu.addAction(text, this, [this, id = id] { OnSysCommand(id, 0); });
    }
    menu.exec(globalPosition);
}

void CDialog::contextMenuEvent(QContextMenuEvent* event)
{
    ShowSystemMenu(event->globalPos());
}
