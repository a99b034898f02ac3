/*
 * Serves clients from one background thread, which starts in the constructor and is stopped and
 * joined in the destructor. Connections are handled one at a time: each is accepted and counted,
 * then either answered and closed or kept open until the server is destroyed. The test's thread
 * reads the counter while the server's thread raises it, so the counter and the stop flag are
 * atomic.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the reachability check: it answers every request with a fixed
// status, or holds every connection open without answering. It counts the connections it accepted.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    enum class Mode { Answer, Stall };

    explicit LoopbackHttpServer(Mode mode = Mode::Answer, int status = 200) : LoopbackHttpServer(0, mode, status) {}
    // Listens on `port` (0: any free port).
    LoopbackHttpServer(int port, Mode mode, int status = 200) : mode_(mode), status_(status), port_(port) {
        // Replaces a port of 0 with the one the system chose, which Url() needs. Listening starts
        // before the thread does, so a client can connect as soon as the constructor returns.
        fd_ = BoundSocket(port_);
        listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        // Joining comes before the closing: the thread uses fd_ and appends to held_ without a
        // lock.
        thread_.join();
        for (int client : held_) close(client);
        close(fd_);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/generate_204"; }
    int Connections() const { return connections_.load(); }

    // An address on which nothing listens: connections are refused at once.
    static std::string ClosedPortUrl() {
        int port = 0;
        int fd = BoundSocket(port);
        // Closing the socket without ever listening leaves a port number that was free a moment
        // ago.
        close(fd);
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

private:
    static int BoundSocket(int& port) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        // Reads back the actual address, since binding to port 0 lets the system pick.
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        return fd;
    }

    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms timeout makes an idle thread look at stop_ again, where a plain accept
            // would block the destructor's join.
            if (poll(&p, 1, 20) <= 0) continue;
            int client = accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            ++connections_;
            if (mode_ == Mode::Stall) {
                held_.push_back(client);
                continue;
            }
            std::string request;
            char buffer[2048];
            // A request may arrive in pieces, so reading goes on to the blank line that ends the
            // headers, or until the client closes or an error occurs.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            std::string answer = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // MSG_NOSIGNAL turns a client that has already hung up into a failed send instead of a
            // SIGPIPE that would end the test process.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    Mode mode_;
    int status_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::vector<int> held_;
    std::thread thread_;
};
