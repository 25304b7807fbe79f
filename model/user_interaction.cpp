/*
 * Routes every message box, progress step, title change and file chooser through one installed
 * user_interaction_interface. While none is installed, a built-in silent one answers instead. The
 * free showMessage, showFileMessage and confirmReplace helpers build a request with boxRequest,
 * add a parent or a file name, and hand it to whatever userInteraction() returns at that moment.
 * user_input_hold pairs holdUserInput with releaseUserInput on the implementation it found when it
 * was built, so installing a new one in between does not split a hold.
 */
#include "model/user_interaction.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Answers every box with its default (or its first button) and shows nothing.
class silent_interaction : public user_interaction_interface
{
public:
    // Every box gets defaultAnswer's value, so code that branches on the answer takes its default
    // path.
    int showMessage(const message_request &request) override { return defaultAnswer(request); }
    void setMainWindowTitle(const QString &) override {}
    void progressBegin(const progress_request &) override {}
    void progressSetValue(int) override {}
    void progressSetLabel(const QString &) override {}
    void progressEnd() override {}
    void processEvents() override {}
    void holdUserInput() override {}
    void releaseUserInput() override {}
    // An empty result is what callers take as cancelled.
    QString chooseOpenFile(const QString &, const QString &, const QString &, dialog_parent, QString *) override
    {
        return {};
    }
    QString chooseSaveFile(const QString &, const QString &, const QString &, dialog_parent, QString *) override
    {
        return {};
    }
    QString chooseSaveFileUnconfirmed(const QString &, const QString &, const QString &, dialog_parent,
                                      QString *) override
    {
        return {};
    }
    bool askReconnect(const QStringList &) override { return false; }  // Cancel, the default button
};

// A static instance, so userInteraction() has an implementation to return even before one is
// installed.
silent_interaction silentInteraction;
user_interaction_interface *installedInteraction = nullptr;

} // namespace

int defaultAnswer(const message_request &request)
{
    // Custom buttons take precedence over standard ones: the default custom index, or else 0, the
    // leftmost.
    if (!request.customButtons.isEmpty())
        return request.defaultCustomButton >= 0 ? request.defaultCustomButton : 0;
    if (request.defaultButton != message_button::NoButton)
        return int(request.defaultButton);
    // With no default button, the lowest set bit of the mask wins. For Yes|No (0x4000|0x10000)
    // this gives Yes, 0x4000. The loop ends once the bit shifts out to 0.
    for (unsigned bit = 1; bit != 0; bit <<= 1) {
        if (request.buttons & bit)
            return int(bit);
    }
    // Reached only when the mask is empty.
    return int(message_button::Ok);
}

user_interaction_interface &userInteraction()
{
    return installedInteraction ? *installedInteraction : silentInteraction;
}

void installUserInteraction(user_interaction_interface *ui)
{
    installedInteraction = ui;
}

user_input_hold::user_input_hold()
    : heldBy(userInteraction())
{
    heldBy.holdUserInput();
}

user_input_hold::~user_input_hold()
{
    heldBy.releaseUserInput();
}

namespace {

// Sets only the fields every helper shares; the callers set parent, parentWidget and fileName.
message_request boxRequest(message_icon icon, const QString &title, const QString &text, unsigned buttons,
                           unsigned defaultButton)
{
    message_request request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return request;
}

} // namespace

int showMessage(message_icon icon, const QString &title, const QString &text, unsigned buttons,
                unsigned defaultButton, dialog_parent parent)
{
    message_request request = boxRequest(icon, title, text, buttons, defaultButton);
    request.parent = parent;
    return userInteraction().showMessage(request);
}

int showMessage(message_icon icon, const QString &title, const QString &text, unsigned buttons,
                unsigned defaultButton, QObject *parentWidget)
{
    message_request request = boxRequest(icon, title, text, buttons, defaultButton);
    request.parentWidget = parentWidget;
    return userInteraction().showMessage(request);
}

int showFileMessage(message_icon icon, const QString &title, const QString &text, const QString &fileName,
                    dialog_parent parent)
{
    // A file box has only Ok and no default button, so the silent implementation returns Ok
    // (0x400).
    message_request request = boxRequest(icon, title, text, message_button::Ok, message_button::NoButton);
    request.parent = parent;
    request.fileName = fileName;
    return userInteraction().showMessage(request);
}

int showFileMessage(message_icon icon, const QString &title, const QString &text, const QString &fileName,
                    QObject *parentWidget)
{
    message_request request = boxRequest(icon, title, text, message_button::Ok, message_button::NoButton);
    request.parentWidget = parentWidget;
    request.fileName = fileName;
    return userInteraction().showMessage(request);
}

namespace {

// The save dialog's own question, translated by Qt's own catalogue for its file dialog,
// which is loaded with the program's language. Held in variables so that our catalogue
// does not take it over.
const char *const FileDialogContext = "QFileDialog";
// translate looks up this exact text under the QFileDialog context, so it has to match Qt's source
// string character for character.
const char *const ReplaceQuestion = "%1 already exists.\nDo you want to replace it?";

} // namespace

bool confirmReplace(const QString &fileName, const QString &dialogTitle, dialog_parent parent)
{
    const QFileInfo file(fileName);
    // No question is asked when nothing stands at that name; a folder passes too and is left for
    // the write to fail on.
    if (!file.exists() || file.isDir())
        return true;
    message_request question = boxRequest(message_icon::Warning, dialogTitle,
                                          QCoreApplication::translate(FileDialogContext, ReplaceQuestion).arg(file.fileName()),
                                          message_button::Yes | message_button::No, message_button::No);
    question.parent = parent;
    question.fileName = file.fileName();
    // Any answer other than Yes refuses the replace, including the silent implementation's answer,
    // which is the default No.
    return userInteraction().showMessage(question) == int(message_button::Yes);
}
