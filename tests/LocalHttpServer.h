/*
 * Answers real HTTP requests on the loopback address with whatever a test wants. The constructor
 * binds a free port and starts Serve, which gives each accepted connection a thread running
 * Answer. Answer reads the request head, records its target under mutex_, asks the test's function
 * and replies, waits or hangs up. On destruction stop_ ends Serve, which joins the connection
 * threads before it returns.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// What the server does with one request.
struct HttpAnswer {
    // Slow still sends its reply after the wait; Drop closes the connection without sending a
    // byte.
    enum Kind { Reply, Slow, Drop } kind = Reply;
    std::string body = "SUCCESS";
    int status = 200;
    int delayMs = 0;  // Slow: waits this long before answering
};

// A small HTTP server on 127.0.0.1 on a port of its own, run on a thread beside the test: it reads
// each request's head, keeps its target ("/path?query") and answers as the test's function says.
class LocalHttpServer {
public:
    using Answerer = std::function<HttpAnswer(const std::string& target)>;

    explicit LocalHttpServer(Answerer answer) : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("no socket");
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // Serve must have ended before the descriptor it polls is closed, so the join comes before
        // the close.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> targets() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }

    // A port on 127.0.0.1 where nothing listens: a request there is refused.
    static int ClosedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(s);
        return ntohs(address.sin_port);
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            // The 50 ms limit brings the loop back to stop_ when no request comes in.
            if (::poll(&ready, 1, 50) <= 0) continue;
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            // One thread a connection, so that a slow answer holds up no other request.
            connections_.emplace_back([this, connection] { Answer(connection); });
        }
        // Only this thread touches connections_, so the list needs no lock.
        for (std::thread& t : connections_) t.join();
    }

    void Answer(int connection) {
        {
            std::string head;
            char buffer[4096];
            // The head may arrive in several pieces. Two seconds of silence, an error or a closed
            // connection end the loop, and the code below goes on with what it has.
            while (head.find("\r\n\r\n") == std::string::npos) {
                pollfd in{connection, POLLIN, 0};
                if (::poll(&in, 1, 2000) <= 0) break;
                ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            std::string target;
            // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so six characters from 4 on
            // give "/a?b=1". Without a space the target stays empty and is recorded all the same.
            if (std::size_t space = head.find(' '); space != std::string::npos)
                target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
            {
                // Recorded before the reply goes out, so a client that has its answer finds its
                // target in targets(). The lock ends before answer_ runs, so simultaneous requests
                // can call answer_ from several threads at once.
                std::lock_guard<std::mutex> lock(mutex_);
                targets_.push_back(target);
            }
            HttpAnswer answer = answer_(target);
            if (answer.kind == HttpAnswer::Slow) {
                // Wait in small steps, so that the server's end is not held up.
                auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.delayMs);
                while (!stop_ && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (answer.kind != HttpAnswer::Drop) {
                // Content-Length counts the body's bytes, 7 for "SUCCESS". MSG_NOSIGNAL turns a
                // send to a client that has gone into an error instead of a SIGPIPE.
                std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Type: text/plain\r\n"
                                    "Content-Length: " + std::to_string(answer.body.size()) +
                                    "\r\nConnection: close\r\n\r\n" + answer.body;
                ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(connection);
        }
    }

    Answerer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::vector<std::thread> connections_;
    std::thread thread_;
};

}  // namespace testsupport
