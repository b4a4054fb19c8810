"""An FTP server on 127.0.0.1 for the tests: one user with full rights over the folder
given, passive and active transfers. Prints its port."""
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elradfmwMT")
FTPHandler.authorizer = authorizer
FTPHandler.permit_foreign_addresses = False
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
# Never outlives a test that forgot it.
threading.Timer(600, lambda: os._exit(0)).start()
server.serve_forever(timeout=1, blocking=True)
