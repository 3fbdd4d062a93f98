export { calculateNewPosition } from "./calculate-new-position";
