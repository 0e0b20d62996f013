// What only the browser version uses is baked beside the desktop's assets, into browser-assets/, which the web build
// alone copies into the site. A job names such a file by this prefix, since a job's file is a path under the assets.
export const browserFolder = "../browser-assets/";
