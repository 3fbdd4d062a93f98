// The operations as the web client sends them, with its selections.

export const FOLDER_DATA = "id type name upfolder { id } project { id }";
export const FILE_DATA = `id name type shared size url base64 duration location category
  folder { id } author { id firstname lastname profileImg } project { id } privat { id } task { id }
  createdAt`;
export const DOC_DATA =
  "id title emoji cover shared hasYjsState description folder { id } project { id } updatedAt";
const PERSON = "id firstname lastname profileImg email";
export const EVENT_DATA = `id title description startDate endDate type recurring meet { id }
  team { id } author { id firstname lastname profileImg } usersInvited { ${PERSON} }
  usersAccepted { ${PERSON} } usersRejected { ${PERSON} } createdAt updatedAt`;

export const SET_FOLDER = `mutation SetFolder($name: String!, $project: ID!, $task: ID, $level: Int, $folder: ID, $type: String) {
  setFolder(name: $name, project: $project, task: $task, level: $level, folder: $folder, type: $type) { ${FOLDER_DATA} level }
}`;
export const EDI_FOLDER = `mutation EdiFolder($name: String!, $folder: ID) { ediFolder(name: $name, folder: $folder) { ${FOLDER_DATA} } }`;
export const DEL_FOLDER = `mutation DelFolder($folder: ID!) { delFolder(folder: $folder) { id } }`;
export const GET_FOLDER = `query GetFolder($folder: ID) { getFolder(folder: $folder) { ${FOLDER_DATA} } }`;
export const SET_FILE = `mutation SetFile($folder: ID, $duration: Int, $base64: String, $category: String, $name: String!, $code: String!, $type: String!, $size: Float!, $project: ID, $task: ID, $privat: ID, $freelancer: ID, $location: String!) {
  setFile(folder: $folder, duration: $duration, base64: $base64, category: $category, name: $name, code: $code, type: $type, size: $size, project: $project, task: $task, privat: $privat, freelancer: $freelancer, location: $location) { ${FILE_DATA} code }
}`;
export const EDI_FILE = `mutation EdiFile($file: ID!, $shared: Boolean, $folder: ID, $name: String, $project: ID) {
  ediFile(file: $file, shared: $shared, folder: $folder, name: $name, project: $project) { ${FILE_DATA} }
}`;
export const DEL_FILE = `mutation DelFileMutation($file: ID!) { delFile(file: $file) { id } }`;
export const GET_WALL = `query GetWall($id: ID!) { getWall(id: $id) { ${DOC_DATA} } }`;
export const SET_WORKSPACE = `mutation SetWorkspace($id: ID, $title: String, $project: ID, $folder: ID, $description: String) {
  setWorkspace(id: $id, title: $title, project: $project, folder: $folder, description: $description) { ${DOC_DATA} }
}`;
export const UPDATE_WALL = `mutation UpdateWall($wall: ID!, $description: String, $cover: String, $title: String, $emoji: String, $shared: Boolean, $folder: ID, $project: ID) {
  updateWall(wall: $wall, description: $description, cover: $cover, title: $title, emoji: $emoji, shared: $shared, folder: $folder, project: $project) { ${DOC_DATA} }
}`;
export const DEL_WORKSPACE = `mutation DelWorkspace($wall: ID!) { delWorkspace(wall: $wall) { id } }`;
export const SET_EVENT = `mutation SetEvent($id: ID, $title: String!, $description: String!, $startDate: DateTime!, $endDate: DateTime!, $type: String!, $recurring: String!, $invited: [ID], $guests: [String], $meeting: ID) {
  setEvent(id: $id, title: $title, description: $description, startDate: $startDate, endDate: $endDate, type: $type, recurring: $recurring, invited: $invited, guests: $guests, meeting: $meeting) { ${EVENT_DATA} }
}`;
export const EDI_EVENT = `mutation ediEvent($id: ID!, $title: String, $description: String, $startDate: DateTime, $endDate: DateTime, $type: String, $recurring: String, $invited: [ID], $accepted: [ID], $rejected: [ID], $guests: [String], $meeting: ID) {
  ediEvent(id: $id, title: $title, description: $description, startDate: $startDate, endDate: $endDate, type: $type, recurring: $recurring, invited: $invited, accepted: $accepted, rejected: $rejected, guests: $guests, meeting: $meeting) { ${EVENT_DATA} }
}`;

export const SUB_FILE = `subscription SubFile($team: ID!) { subFile(team: $team) { ${FILE_DATA} } }`;
export const SUB_FOLDER = `subscription SubFolder($team: ID!) { subFolder(team: $team) { ${FOLDER_DATA} } }`;
export const SUB_DOC = `subscription SubDoc($team: ID!) { subDoc(team: $team) { ${DOC_DATA} } }`;
export const SUB_EVENT = `subscription SubEvent { subEvent { ${EVENT_DATA} } }`;

/** A storage path of the Files area: team, space, "files", a UUID. */
export const pathIn = (team: string, space: string, uuid = crypto.randomUUID()) =>
  `${team}/${space}/files/${uuid}`;

/** setFile variables of a small upload to a space's root. */
export const uploadTo = (team: string, space: string, overrides: Record<string, unknown> = {}) => ({
  name: "plan.pdf",
  code: crypto.randomUUID(),
  type: "application/pdf",
  size: 2048,
  category: "document",
  location: pathIn(team, space),
  project: space,
  ...overrides,
});
