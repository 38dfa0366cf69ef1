"""Serves the built site, and nothing else, until interrupted."""

import argparse
import functools
import http.server
import socket


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # A new build shows at the next reload.
        super().end_headers()

    def log_message(self, *_):
        pass


def make_server(site, host="127.0.0.1", port=0):
    return http.server.ThreadingHTTPServer((host, port), functools.partial(SiteHandler, directory=site))


def address_on_local_network():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))  # Sends nothing; it only has the system pick a route.
        except OSError:
            return socket.gethostname()
        return probe.getsockname()[0]


def main():
    parser = argparse.ArgumentParser(prog="./run web", description=__doc__)
    parser.add_argument("site", help=argparse.SUPPRESS)
    parser.add_argument("--lan", action="store_true", help="let the local network in, and so a phone")
    parser.add_argument("--port", type=int, default=8080, help="saves belong to the address, port included")
    options = parser.parse_args()

    try:
        server = make_server(options.site, "0.0.0.0" if options.lan else "127.0.0.1", options.port)
    except OSError as error:
        parser.exit(1, f"Cannot listen on port {options.port}: {error.strerror}. Choose another with --port.\n")
    host = address_on_local_network() if options.lan else "127.0.0.1"
    print(f"Open http://{host}:{server.server_port}/", flush=True)
    if not options.lan:
        print("To play on a phone in the same network: ./run web --lan", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
