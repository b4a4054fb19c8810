#include "ui/internet/send_mail_window.h"

#include <QPointer>
#include <memory>

#include "ui/internet/frm_send_mail_cdo.h"

namespace pontaro {

SendMailScreen SendMailWindow(Program& program, QWidget& owner) {
  auto window = std::make_shared<QPointer<frmSendMailCDO>>();
  return [&program, &owner, window](const MailDraft& draft) {
    if (window->isNull()) {
      *window = new frmSendMailCDO(program);
      QObject::connect(&owner, &QObject::destroyed, window->data(), &QObject::deleteLater);
    }
    // An empty sender: the screen takes the one kept in the settings.
    (*window)->Open(FormFor(draft, ""));
    (*window)->show();
  };
}

}  // namespace pontaro
