#pragma once

#include <QWidget>

#include "app/email_send.h"

namespace pontaro {

// The "Send Email" screen as the e-mails' hook: one window for the owner, filled from
// each draft and shown. For any screen that sends the program's e-mails.
SendMailScreen SendMailWindow(Program& program, QWidget& owner);

}  // namespace pontaro
