export { calculateNewPosition } from "./calculate-new-position";
export { sortProjects } from "./sort-projects";
