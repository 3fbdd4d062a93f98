export { calculateNewPosition } from "./calculate-new-position";
export { sortProjects } from "./sort-projects";
export { sortSubtasks } from "./sort-subtasks";
export {
  MIN_GAP,
  PositionTask,
  boardPosition,
  calculatePosition,
  crowdsNeighbours,
  findHighestPosition,
  nextPositions,
  type PositionField,
} from "./task-positions";
