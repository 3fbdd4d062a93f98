/*
 * Generates a throwaway self-signed certificate and returns both the certificate and its private
 * key as PEM text. It uses a fresh P-256 key, a random serial, a one-day validity window, a fixed
 * common name and the caller's subjectAltName entries. OpenSSL objects are held in unique_ptrs
 * whose Deleter is bound to the matching free function. Every failing step throws through check,
 * carrying the step's name.
 */
#include "test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace tessaloom::updater::testing {
namespace {

// Turns a free function given as a template argument into a deleter type, so the handle aliases
// below store no function pointer.
template <auto Free>
struct Deleter {
  template <typename T>
  void operator()(T* value) const {
    Free(value);
  }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;

void check(bool ok, const char* step) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + step + " failed");
}

void add_extension(X509* certificate, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
  check(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "extension");
}

template <typename Write>
std::string pem_of(Write write) {
  const Bio bio(BIO_new(BIO_s_mem()));
  check(bio && write(bio.get()) == 1, "PEM");
  char* data = nullptr;
  // data points into the BIO's own buffer, so it is copied into the string before the BIO is freed
  // on return.
  const long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(length));
}

}  // namespace

TestCertificate make_test_certificate(const std::string& names) {
  const Key key(EVP_EC_gen("P-256"));
  const Certificate certificate(X509_new());
  check(key && certificate, "key generation");
  X509* const x509 = certificate.get();

  unsigned char serial[8];
  check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  // Clearing the top bit keeps the 8-byte serial positive in DER without needing a leading zero
  // byte.
  serial[0] &= 0x7f;
  const std::unique_ptr<BIGNUM, Deleter<BN_free>> number(BN_bin2bn(serial, sizeof serial, nullptr));
  check(number && BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(x509)) != nullptr,
        "serial");

  // Version field value 2 means X.509 v3, which the subjectAltName extension requires.
  X509_set_version(x509, 2);
  // Starting a minute in the past tolerates a verifier clock that runs slightly behind; the
  // certificate expires a day from now.
  X509_gmtime_adj(X509_getm_notBefore(x509), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
  X509_NAME* const name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Tessaloom update test"), -1,
                             -1, 0);
  // Setting the issuer to the subject name makes the certificate self-signed.
  X509_set_issuer_name(x509, name);
  check(X509_set_pubkey(x509, key.get()) == 1, "public key");
  add_extension(x509, NID_subject_alt_name, names);
  check(X509_sign(x509, key.get(), EVP_sha256()) > 0, "signing");

  return TestCertificate{
      .pem = pem_of([x509](BIO* bio) { return PEM_write_bio_X509(bio, x509); }),
      .key_pem = pem_of([&key](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
      }),
  };
}

}  // namespace tessaloom::updater::testing
