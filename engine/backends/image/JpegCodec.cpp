/*
 * Converts between JPEG bytes in memory and RGBA pixels with libjpeg, one scanline at a time
 * through a row of three bytes a pixel. Decoding and encoding each install an ErrorManager and a
 * setjmp point before creating the libjpeg object, so a fatal error in a later library call lands
 * in a single cleanup branch. Both report failure with a log line and a false result, and fill the
 * caller's output only once the library has finished.
 */
#include "engine/backends/image/JpegCodec.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// libjpeg reports fatal errors through error_exit; we jump back instead of exiting.
struct ErrorManager {
  // Must stay the first member: libjpeg hands back a pointer to it, which onError casts to the
  // whole ErrorManager.
  jpeg_error_mgr base;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Must not return, since libjpeg can't go on after a fatal error. The text is formatted before the
// jump, while the failing object is still intact.
void onError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, errors->message);
  longjmp(errors->jump, 1);
}

// Damage libjpeg only warns about, such as data that ends early, therefore doesn't fail a decode.
void onMessage(j_common_ptr) {}  // warnings are not worth a log line

// libjpeg's standard error manager in `errors`, with fatal errors jumping back; for info.err.
jpeg_error_mgr* installErrors(ErrorManager& errors) {
  jpeg_std_error(&errors.base);
  errors.base.error_exit = onError;
  errors.base.output_message = onMessage;
  return &errors.base;
}

}  // namespace

bool JpegCodec::isJpeg(const unsigned char* data, size_t size) {
  // The size test comes first so that a short or empty buffer is never read.
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool JpegCodec::decode(const unsigned char* data, size_t size, PixelImage* out) {
  if (!isJpeg(data, size)) {
    log("image", "not a JPEG image (%zu bytes)", size);
    return false;
  }
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = installErrors(errors);
  // State changed after setjmp lives on the heap so the error path sees its real values.
  struct Work {
    PixelImage image;
    std::vector<unsigned char> row;
  };
  Work* const work = new Work;
  PixelImage* const result = &work->image;
  std::vector<unsigned char>& row = work->row;
  // The direct call returns 0 and decoding goes on; a longjmp from onError comes back here with 1.
  if (setjmp(errors.jump)) {
    log("image", "damaged JPEG: %s", errors.message);
    jpeg_destroy_decompress(&info);
    delete work;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Refused before start_decompress, which buffers a progressive image's whole coefficient set.
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
      info.image_height > kMaxSide) {
    log("image", "JPEG of %ux%u refused", info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    delete work;
    return false;
  }
  // Grey input is expanded to three channels; a source libjpeg can't convert to RGB ends in the
  // setjmp branch.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxSide ||
      info.output_height > kMaxSide || info.output_components != 3) {
    log("image", "JPEG of %ux%u refused", info.output_width, info.output_height);
    jpeg_destroy_decompress(&info);
    delete work;
    return false;
  }
  result->width = static_cast<int>(info.output_width);
  result->height = static_cast<int>(info.output_height);
  // At most 8192 * 8192 * 4 = 268435456 bytes, given the limits checked above.
  result->rgba.resize(static_cast<size_t>(result->width) * result->height * 4);
  row.resize(static_cast<size_t>(result->width) * 3);
  while (info.output_scanline < info.output_height) {
    unsigned char* rows[1] = {row.data()};
    // Taken before the read, which advances output_scanline.
    const size_t y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    unsigned char* dst = result->rgba.data() + y * result->width * 4;
    for (int x = 0; x < result->width; ++x) {
      dst[x * 4 + 0] = row[x * 3 + 0];
      dst[x * 4 + 1] = row[x * 3 + 1];
      dst[x * 4 + 2] = row[x * 3 + 2];
      dst[x * 4 + 3] = 255;
    }
  }
  // This can still fail and jump, so `out` is assigned only afterwards.
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  *out = std::move(*result);
  delete work;
  return true;
}

// Alpha is discarded, not blended: a pixel (10, 20, 30, 0) is encoded as the visible colour 10,
// 20, 30.
bool JpegCodec::encode(const PixelImage& image, std::vector<unsigned char>* out) {
  if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    log("image", "no JPEG encoded: empty image");
    return false;
  }
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = installErrors(errors);
  struct Output {
    unsigned char* buffer = nullptr;
    unsigned long bytes = 0;
  };
  Output output;  // written by libjpeg through pointers only
  std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
  if (setjmp(errors.jump)) {
    log("image", "JPEG encoding failed: %s", errors.message);
    jpeg_destroy_compress(&info);
    free(output.buffer);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &output.buffer, &output.bytes);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Derives its settings from in_color_space, which must be set before, and resets the
  // quantization tables, so the quality has to follow.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const unsigned char* src = image.rgba.data() + static_cast<size_t>(info.next_scanline) * image.width * 4;
    for (int x = 0; x < image.width; ++x) {
      row[x * 3 + 0] = src[x * 4 + 0];
      row[x * 3 + 1] = src[x * 4 + 1];
      row[x * 3 + 2] = src[x * 4 + 2];
    }
    unsigned char* rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Flushes the last data; only then do buffer and bytes describe the whole stream. The buffer is
  // malloc'd by libjpeg, outlives the destroy and is the caller's to free.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  out->assign(output.buffer, output.buffer + output.bytes);
  free(output.buffer);
  return true;
}

bool JpegCodec::writeFile(const PixelImage& image, const std::string& path) {
  std::vector<unsigned char> encoded;
  if (!encode(image, &encoded)) return false;
  return FileUtils::writeFileAtomically(path, encoded.data(), encoded.size());
}

}  // namespace engine
