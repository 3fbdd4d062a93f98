export { TsLoading } from "./TsLoading";
