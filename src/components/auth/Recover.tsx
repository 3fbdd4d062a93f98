// Placeholder until the page is built out; kept so the route table can load it.
export default function Recover() {
  return <main className="flex h-full items-center justify-center">Recover</main>;
}
